#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_commands.h"

namespace korvane {

class MouseKeyPressBehavior final : public Behavior {
public:
    explicit MouseKeyPressBehavior(MouseEmulationCommand command)
        : Behavior(BehaviorType::mouseKeyPress)
        , command_(command)
    {
    }
    static std::shared_ptr<const MouseKeyPressBehavior> of(MouseEmulationCommand command) { return std::make_shared<const MouseKeyPressBehavior>(command); }
    // The behavior of a command code; UndefinedBehavior when no command has it.
    static BehaviorPtr fromCode(std::int64_t code);

    MouseEmulationCommand command() const { return command_; }
    std::shared_ptr<const MouseKeyPressBehavior> withCommand(MouseEmulationCommand command) const { return of(command); }

    std::int64_t parameter1() const override { return codeOf(command_); }
    std::string toString() const override { return "mkp " + commandText(command_); }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {codeOf(command_), 0, 0, 0}; }

private:
    MouseEmulationCommand command_;
};

class OutputsBehavior final : public Behavior {
public:
    explicit OutputsBehavior(OutputsCommand command)
        : Behavior(BehaviorType::outputs)
        , command_(command)
    {
    }
    static std::shared_ptr<const OutputsBehavior> of(OutputsCommand command) { return std::make_shared<const OutputsBehavior>(command); }
    // The behavior of a command code; UndefinedBehavior when no command has it.
    static BehaviorPtr fromCode(std::int64_t code);

    OutputsCommand command() const { return command_; }
    std::shared_ptr<const OutputsBehavior> withCommand(OutputsCommand command) const { return of(command); }

    std::int64_t parameter1() const override { return codeOf(command_); }
    std::string toString() const override { return "out " + commandText(command_); }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {codeOf(command_), 0, 0, 0}; }

private:
    OutputsCommand command_;
};

} // namespace korvane
