/*
 * Models the bluetooth family as one base class that stores the command, plus one final template
 * per command. The template's constraints decide at compile time whether a command is a shared
 * field-less constant, reached through instance(), or a per-profile object made by of(). Asking
 * for a profile on clear therefore fails to compile. The base supplies the command code as
 * parameter1 and the shared help text. The template adds the profile as parameter2, the labels and
 * the profile check, and fromCode maps a raw command code to the right instantiation.
 */
#pragma once

#include "model/behavior/behavior_shape.h"
#include "model/behavior/no_parameter_behaviors.h"

namespace korvane {

// A bluetooth profile command; the command decides the class.
class BluetoothBehavior : public Behavior {
public:
    // The behavior of a command code and profile; UndefinedBehavior when no command has the
    // code. Commands without a profile give their shared constants and drop the profile.
    static BehaviorPtr fromCode(std::int64_t code, std::int64_t profile = 0);

    BluetoothCommand command() const { return command_; }

    // Raw parameter1 is the command code, which fromCode reads back.
    std::int64_t parameter1() const override { return codeOf(command_); }
    std::string toString() const override { return "bt " + commandText(command_); }
    // The whole family shares one help text.
    std::string help() const override { return bluetoothText(command_, 0, Text::help); }

protected:
    // Protected, so only the command templates construct it. The behavior type is bluetooth
    // whatever the command.
    explicit BluetoothBehavior(BluetoothCommand command)
        : Behavior(BehaviorType::bluetooth)
        , command_(command)
    {
    }

private:
    BluetoothCommand command_;
};

// The commands that act on one profile.
constexpr bool hasProfile(BluetoothCommand command)
{
    // select and disconnect are the only commands with a profile, and every constraint below
    // branches on this.
    return command == BluetoothCommand::select || command == BluetoothCommand::disconnect;
}

// One bluetooth command: a shared constant, or with a profile a behavior of its own per profile.
template <BluetoothCommand which>
class BluetoothCommandBehavior final : public BluetoothBehavior {
public:
    // Only the profile-less commands get a default constructor, which sharedInstance needs to
    // build their one constant.
    BluetoothCommandBehavior() requires(!hasProfile(which))
        : BluetoothBehavior(which)
    {
    }
    explicit BluetoothCommandBehavior(std::int64_t profile) requires(hasProfile(which))
        : BluetoothBehavior(which)
        , profile_(profile)
    {
    }
    // Returns a reference to a function-local static, so repeated calls hand out the same object.
    static const auto& instance() requires(!hasProfile(which)) { return sharedInstance<BluetoothCommandBehavior>(); }
    static auto of(std::int64_t profile) requires(hasProfile(which))
    {
        // Makes a new object on each call: two calls with profile 2 give equal content but
        // distinct pointers.
        return std::make_shared<const BluetoothCommandBehavior>(profile);
    }

    std::int64_t profile() const requires(hasProfile(which)) { return profile_; }
    auto withProfile(std::int64_t profile) const requires(hasProfile(which)) { return of(profile); }

    // Profile-less commands leave profile_ at 0, so their raw parameter2 is 0.
    std::int64_t parameter2() const override { return profile_; }
    std::string toString() const override
    {
        // With profile 2, select gives the base text followed by " 2"; a command without a profile
        // gets no suffix.
        return BluetoothBehavior::toString() + (hasProfile(which) ? " " + std::to_string(profile_) : "");
    }
    std::string keycapLabel() const override
    {
        // The same base text with the profile in parentheses, for example the base text plus "(2)"
        // for profile 2.
        return BluetoothBehavior::toString() + (hasProfile(which) ? "(" + std::to_string(profile_) + ")" : "");
    }
    bool hasParameterError(const KorvaneSpec& spec) const override
    {
        // Commands without a profile never report an error, since their profile is never read.
        return hasProfile(which) && profileError(profile_, spec);
    }
    std::string description(const HidKey*, const HidKey*) const override
    {
        return bluetoothText(which, profile_, Text::description);
    }

protected:
    // The fields are the command code, the profile and two zeros.
    Fields fields() const override { return {codeOf(which), profile_, 0, 0}; }

private:
    std::int64_t profile_ = 0;
};

using BluetoothClearBehavior = BluetoothCommandBehavior<BluetoothCommand::clear>;
using BluetoothNextBehavior = BluetoothCommandBehavior<BluetoothCommand::next>;
using BluetoothPrevBehavior = BluetoothCommandBehavior<BluetoothCommand::prev>;
using BluetoothClearAllBehavior = BluetoothCommandBehavior<BluetoothCommand::clearAll>;
using BluetoothSelectBehavior = BluetoothCommandBehavior<BluetoothCommand::select>;
using BluetoothDisconnectBehavior = BluetoothCommandBehavior<BluetoothCommand::disconnect>;

// Unknown codes give the Undefined constant. The profile is used only by select and disconnect,
// which store it as given, without a range check.
inline BehaviorPtr BluetoothBehavior::fromCode(std::int64_t code, std::int64_t profile)
{
    auto command = bluetoothCommandFromCode(code);
    if (!command)
        return UndefinedBehavior::instance();
    switch (*command) {
    case BluetoothCommand::clear:
        return BluetoothClearBehavior::instance();
    case BluetoothCommand::next:
        return BluetoothNextBehavior::instance();
    case BluetoothCommand::prev:
        return BluetoothPrevBehavior::instance();
    case BluetoothCommand::clearAll:
        return BluetoothClearAllBehavior::instance();
    case BluetoothCommand::select:
        return BluetoothSelectBehavior::of(profile);
    case BluetoothCommand::disconnect:
        return BluetoothDisconnectBehavior::of(profile);
    }
    return UndefinedBehavior::instance();
}

} // namespace korvane
