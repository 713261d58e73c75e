/*
 * One template covers behaviors whose only field is a command from an enumeration. It is
 * parameterised by the behavior type, the command enum, the function that decodes a raw code, and
 * the notation text. Storage, construction and of() come from OneFieldBehavior, and this class
 * adds decoding, text and the raw fields.
 */
#pragma once

#include "model/behavior/behavior_shape.h"
#include "model/behavior/no_parameter_behaviors.h"

namespace korvane {

// A behavior that sends one command of its enumeration. Short notation and keycap label: the
// notation and the command's text.
template <BehaviorType kind, class Command, std::optional<Command> (*commandOfCode)(std::int64_t), FixedText notation>
class CommandBehavior final
    : public OneFieldBehavior<CommandBehavior<kind, Command, commandOfCode, notation>, kind, Command> {
    using Base = OneFieldBehavior<CommandBehavior, kind, Command>;
    using Base::field_;

public:
    using Base::Base;
    using Base::of;
    // The behavior of a command code; UndefinedBehavior when no command has it.
    static BehaviorPtr fromCode(std::int64_t code)
    {
        // commandOfCode is the template's decoder, for example outputsCommandFromCode for
        // OutputsBehavior.
        if (auto command = commandOfCode(code))
            return of(*command);
        return UndefinedBehavior::instance();
    }
    // Only p1 carries the command; p2 is ignored.
    static BehaviorPtr fromParameters(std::int64_t p1, std::int64_t) { return fromCode(p1); }

    Command command() const { return field_; }
    std::shared_ptr<const CommandBehavior> withCommand(Command command) const { return of(command); }

    std::int64_t parameter1() const override { return codeOf(field_); }
    std::string toString() const override { return notation.text() + commandText(field_); }
    // Reports no parameter error for any stored command.
    bool hasParameterError(const KorvaneSpec&) const override { return false; }
    std::string description(const HidKey*, const HidKey*) const override
    {
        return commandBehaviorText(field_, Text::description);
    }
    std::string help() const override { return commandBehaviorText(field_, Text::help); }

protected:
    // The raw fields are the command code and three zeros.
    Behavior::Fields fields() const override { return {codeOf(field_), 0, 0, 0}; }
};

using MouseKeyPressBehavior = CommandBehavior<BehaviorType::mouseKeyPress, MouseEmulationCommand, &mouseEmulationCommandFromCode, "mkp ">;
using OutputsBehavior = CommandBehavior<BehaviorType::outputs, OutputsCommand, &outputsCommandFromCode, "out ">;

} // namespace korvane
