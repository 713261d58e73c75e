#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/shared_instance.h"

namespace korvane {

// Behaviors without parameters: raw parameters are ignored on reading and written as 0.
class NoParameterBehavior : public Behavior {
protected:
    using Behavior::Behavior;
};

class UndefinedBehavior final : public NoParameterBehavior {
public:
    UndefinedBehavior()
        : NoParameterBehavior(BehaviorType::undefined)
    {
    }
    static const std::shared_ptr<const UndefinedBehavior>& instance() { return sharedInstance<UndefinedBehavior>(); }

    std::string toString() const override { return "Undefined"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class CapsWordBehavior final : public NoParameterBehavior {
public:
    CapsWordBehavior()
        : NoParameterBehavior(BehaviorType::capsWord)
    {
    }
    static const std::shared_ptr<const CapsWordBehavior>& instance() { return sharedInstance<CapsWordBehavior>(); }

    std::string toString() const override { return "caps_word"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class GraveEscapeBehavior final : public NoParameterBehavior {
public:
    GraveEscapeBehavior()
        : NoParameterBehavior(BehaviorType::graveEscape)
    {
    }
    static const std::shared_ptr<const GraveEscapeBehavior>& instance() { return sharedInstance<GraveEscapeBehavior>(); }

    std::string toString() const override { return "grave_escape"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class KeyRepeatBehavior final : public NoParameterBehavior {
public:
    KeyRepeatBehavior()
        : NoParameterBehavior(BehaviorType::keyRepeat)
    {
    }
    static const std::shared_ptr<const KeyRepeatBehavior>& instance() { return sharedInstance<KeyRepeatBehavior>(); }

    std::string toString() const override { return "key_repeat"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class NoneBehavior final : public NoParameterBehavior {
public:
    NoneBehavior()
        : NoParameterBehavior(BehaviorType::none)
    {
    }
    static const std::shared_ptr<const NoneBehavior>& instance() { return sharedInstance<NoneBehavior>(); }

    std::string toString() const override { return "none"; }
    std::string keycapLabel() const override { return "-"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class SysResetBehavior final : public NoParameterBehavior {
public:
    SysResetBehavior()
        : NoParameterBehavior(BehaviorType::sysReset)
    {
    }
    static const std::shared_ptr<const SysResetBehavior>& instance() { return sharedInstance<SysResetBehavior>(); }

    std::string toString() const override { return "sys_reset"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class BootloaderResetBehavior final : public NoParameterBehavior {
public:
    BootloaderResetBehavior()
        : NoParameterBehavior(BehaviorType::bootloaderReset)
    {
    }
    static const std::shared_ptr<const BootloaderResetBehavior>& instance() { return sharedInstance<BootloaderResetBehavior>(); }

    std::string toString() const override { return "bootloader"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class TransparentBehavior final : public NoParameterBehavior {
public:
    TransparentBehavior()
        : NoParameterBehavior(BehaviorType::transparent)
    {
    }
    static const std::shared_ptr<const TransparentBehavior>& instance() { return sharedInstance<TransparentBehavior>(); }

    std::string toString() const override { return "transparent"; }
    std::string keycapLabel() const override { return "▽"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class MacroTapBehavior final : public NoParameterBehavior {
public:
    MacroTapBehavior()
        : NoParameterBehavior(BehaviorType::macroTap)
    {
    }
    static const std::shared_ptr<const MacroTapBehavior>& instance() { return sharedInstance<MacroTapBehavior>(); }

    std::string toString() const override { return "macro_tap"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class MacroPressBehavior final : public NoParameterBehavior {
public:
    MacroPressBehavior()
        : NoParameterBehavior(BehaviorType::macroPress)
    {
    }
    static const std::shared_ptr<const MacroPressBehavior>& instance() { return sharedInstance<MacroPressBehavior>(); }

    std::string toString() const override { return "macro_press"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class MacroReleaseBehavior final : public NoParameterBehavior {
public:
    MacroReleaseBehavior()
        : NoParameterBehavior(BehaviorType::macroRelease)
    {
    }
    static const std::shared_ptr<const MacroReleaseBehavior>& instance() { return sharedInstance<MacroReleaseBehavior>(); }

    std::string toString() const override { return "macro_release"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class MacroPauseForReleaseBehavior final : public NoParameterBehavior {
public:
    MacroPauseForReleaseBehavior()
        : NoParameterBehavior(BehaviorType::macroPauseForRelease)
    {
    }
    static const std::shared_ptr<const MacroPauseForReleaseBehavior>& instance() { return sharedInstance<MacroPauseForReleaseBehavior>(); }

    std::string toString() const override { return "macro_pause_for_release"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

// Field-less as well, but outside the no-parameter family.
class BacklightBehavior final : public Behavior {
public:
    BacklightBehavior()
        : Behavior(BehaviorType::backlight)
    {
    }
    static const std::shared_ptr<const BacklightBehavior>& instance() { return sharedInstance<BacklightBehavior>(); }

    std::string toString() const override { return "Backlight"; }
    std::string keycapLabel() const override { return "bl"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class ExtPowerBehavior final : public Behavior {
public:
    ExtPowerBehavior()
        : Behavior(BehaviorType::extPower)
    {
    }
    static const std::shared_ptr<const ExtPowerBehavior>& instance() { return sharedInstance<ExtPowerBehavior>(); }

    std::string toString() const override { return "ExtPower"; }
    std::string keycapLabel() const override { return "ext_power"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

class RgbUnderglowBehavior final : public Behavior {
public:
    RgbUnderglowBehavior()
        : Behavior(BehaviorType::rgbUnderglow)
    {
    }
    static const std::shared_ptr<const RgbUnderglowBehavior>& instance() { return sharedInstance<RgbUnderglowBehavior>(); }

    std::string toString() const override { return "rgb_ug"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;
};

} // namespace korvane
