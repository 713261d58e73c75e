#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_commands.h"
#include "model/behavior/shared_instance.h"

namespace korvane {

// A bluetooth profile command; the command decides the class.
class BluetoothBehavior : public Behavior {
public:
    // The behavior of a command code and profile; UndefinedBehavior when no command has the
    // code. Commands without a profile give their shared constants and drop the profile.
    static BehaviorPtr fromCode(std::int64_t code, std::int64_t profile = 0);

    BluetoothCommand command() const { return command_; }

    std::int64_t parameter1() const override { return codeOf(command_); }
    std::string toString() const override { return "bt " + commandText(command_); }

protected:
    explicit BluetoothBehavior(BluetoothCommand command)
        : Behavior(BehaviorType::bluetooth)
        , command_(command)
    {
    }
    Fields fields() const override { return {codeOf(command_), 0, 0, 0}; }

private:
    BluetoothCommand command_;
};

class BluetoothClearBehavior final : public BluetoothBehavior {
public:
    BluetoothClearBehavior()
        : BluetoothBehavior(BluetoothCommand::clear)
    {
    }
    static const std::shared_ptr<const BluetoothClearBehavior>& instance() { return sharedInstance<BluetoothClearBehavior>(); }

    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class BluetoothNextBehavior final : public BluetoothBehavior {
public:
    BluetoothNextBehavior()
        : BluetoothBehavior(BluetoothCommand::next)
    {
    }
    static const std::shared_ptr<const BluetoothNextBehavior>& instance() { return sharedInstance<BluetoothNextBehavior>(); }

    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class BluetoothPrevBehavior final : public BluetoothBehavior {
public:
    BluetoothPrevBehavior()
        : BluetoothBehavior(BluetoothCommand::prev)
    {
    }
    static const std::shared_ptr<const BluetoothPrevBehavior>& instance() { return sharedInstance<BluetoothPrevBehavior>(); }

    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class BluetoothClearAllBehavior final : public BluetoothBehavior {
public:
    BluetoothClearAllBehavior()
        : BluetoothBehavior(BluetoothCommand::clearAll)
    {
    }
    static const std::shared_ptr<const BluetoothClearAllBehavior>& instance() { return sharedInstance<BluetoothClearAllBehavior>(); }

    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class BluetoothSelectBehavior final : public BluetoothBehavior {
public:
    explicit BluetoothSelectBehavior(std::int64_t profile)
        : BluetoothBehavior(BluetoothCommand::select)
        , profile_(profile)
    {
    }
    static std::shared_ptr<const BluetoothSelectBehavior> of(std::int64_t profile) { return std::make_shared<const BluetoothSelectBehavior>(profile); }

    std::int64_t profile() const { return profile_; }
    std::shared_ptr<const BluetoothSelectBehavior> withProfile(std::int64_t profile) const { return of(profile); }

    std::int64_t parameter2() const override { return profile_; }
    std::string toString() const override { return BluetoothBehavior::toString() + " " + std::to_string(profile_); }
    std::string keycapLabel() const override
    {
        return BluetoothBehavior::toString() + "(" + std::to_string(profile_) + ")";
    }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {codeOf(command()), profile_, 0, 0}; }

private:
    std::int64_t profile_;
};

class BluetoothDisconnectBehavior final : public BluetoothBehavior {
public:
    explicit BluetoothDisconnectBehavior(std::int64_t profile)
        : BluetoothBehavior(BluetoothCommand::disconnect)
        , profile_(profile)
    {
    }
    static std::shared_ptr<const BluetoothDisconnectBehavior> of(std::int64_t profile) { return std::make_shared<const BluetoothDisconnectBehavior>(profile); }

    std::int64_t profile() const { return profile_; }
    std::shared_ptr<const BluetoothDisconnectBehavior> withProfile(std::int64_t profile) const { return of(profile); }

    std::int64_t parameter2() const override { return profile_; }
    std::string toString() const override { return BluetoothBehavior::toString() + " " + std::to_string(profile_); }
    std::string keycapLabel() const override
    {
        return BluetoothBehavior::toString() + "(" + std::to_string(profile_) + ")";
    }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {codeOf(command()), profile_, 0, 0}; }

private:
    std::int64_t profile_;
};

} // namespace korvane
