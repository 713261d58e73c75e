/*
 * Defines behaviors that carry no data. One template makes a class per type, each with a single
 * shared instance returned by instance(), fromParameters and byDefault. Raw parameters are dropped
 * on reading, so any pair of values builds the same object. The Family argument picks the base:
 * most types join NoParameterBehavior, while backlight, ext power and RGB underglow derive
 * directly from Behavior.
 */
#pragma once

#include "model/behavior/behavior_shape.h"

namespace korvane {

// Behaviors without parameters: raw parameters are ignored on reading and written as 0.
class NoParameterBehavior : public Behavior {
protected:
    using Behavior::Behavior;
};

// A behavior without fields, one shared constant per type: its short notation, its keycap
// label and the family it belongs to.
template <BehaviorType kind, FixedText notation, FixedText label = notation, class Family = NoParameterBehavior>
class ConstantBehavior final : public Family {
public:
    // Read by the type table's row helper to tag the row with this class's type.
    static constexpr BehaviorType behaviorType = kind;

    // Public and argument-free, so sharedInstance can build the one constant with
    // std::make_shared.
    ConstantBehavior()
        : Family(kind)
    {
    }
    // Returns the same pointer on every call, so all behaviors of this type share one object.
    static const std::shared_ptr<const ConstantBehavior>& instance() { return sharedInstance<ConstantBehavior>(); }
    // Both parameters are ignored: (5, 9) and (0, 0) give the same instance.
    static BehaviorPtr fromParameters(std::int64_t, std::int64_t) { return instance(); }
    static BehaviorPtr byDefault() { return instance(); }

    std::string toString() const override { return notation.text(); }
    // The label defaults to the notation unless the alias gives one, as none ("-") and transparent
    // do.
    std::string keycapLabel() const override { return label.text(); }
    bool hasParameterError(const KorvaneSpec&) const override { return false; }
    std::string description(const HidKey*, const HidKey*) const override
    {
        return constantText(kind, Text::description);
    }
    std::string help() const override { return constantText(kind, Text::help); }
};

using UndefinedBehavior = ConstantBehavior<BehaviorType::undefined, "Undefined">;
using CapsWordBehavior = ConstantBehavior<BehaviorType::capsWord, "caps_word">;
using GraveEscapeBehavior = ConstantBehavior<BehaviorType::graveEscape, "grave_escape">;
using KeyRepeatBehavior = ConstantBehavior<BehaviorType::keyRepeat, "key_repeat">;
using NoneBehavior = ConstantBehavior<BehaviorType::none, "none", "-">;
using SysResetBehavior = ConstantBehavior<BehaviorType::sysReset, "sys_reset">;
using BootloaderResetBehavior = ConstantBehavior<BehaviorType::bootloaderReset, "bootloader">;
using TransparentBehavior = ConstantBehavior<BehaviorType::transparent, "transparent", "▽">;
using MacroTapBehavior = ConstantBehavior<BehaviorType::macroTap, "macro_tap">;
using MacroPressBehavior = ConstantBehavior<BehaviorType::macroPress, "macro_press">;
using MacroReleaseBehavior = ConstantBehavior<BehaviorType::macroRelease, "macro_release">;
using MacroPauseForReleaseBehavior = ConstantBehavior<BehaviorType::macroPauseForRelease, "macro_pause_for_release">;
// Field-less as well, but outside the no-parameter family.
using BacklightBehavior = ConstantBehavior<BehaviorType::backlight, "Backlight", "bl", Behavior>;
using ExtPowerBehavior = ConstantBehavior<BehaviorType::extPower, "ExtPower", "ext_power", Behavior>;
using RgbUnderglowBehavior = ConstantBehavior<BehaviorType::rgbUnderglow, "rgb_ug", "rgb_ug", Behavior>;

} // namespace korvane
