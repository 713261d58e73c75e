#pragma once

#include "model/behavior/behavior.h"

namespace korvane {

// Runs one of the keyboard's macros.
class MacroBehavior final : public Behavior {
public:
    explicit MacroBehavior(std::int64_t macroIndex)
        : Behavior(BehaviorType::macro)
        , macroIndex_(macroIndex)
    {
    }
    static std::shared_ptr<const MacroBehavior> of(std::int64_t macroIndex) { return std::make_shared<const MacroBehavior>(macroIndex); }

    std::int64_t macroIndex() const { return macroIndex_; }
    std::shared_ptr<const MacroBehavior> withMacroIndex(std::int64_t macroIndex) const { return of(macroIndex); }

    std::int64_t parameter1() const override { return macroIndex_; }
    std::string toString() const override { return "Macro:" + std::to_string(macroIndex_); }
    std::string keycapLabel() const override { return "MACRO(" + std::to_string(macroIndex_) + ")"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {macroIndex_, 0, 0, 0}; }

private:
    std::int64_t macroIndex_;
};

// Macro steps: how long the following taps hold their key.
class MacroTapTimeBehavior final : public Behavior {
public:
    explicit MacroTapTimeBehavior(std::int64_t ms)
        : Behavior(BehaviorType::macroTapTime)
        , ms_(ms)
    {
    }
    static std::shared_ptr<const MacroTapTimeBehavior> of(std::int64_t ms) { return std::make_shared<const MacroTapTimeBehavior>(ms); }

    std::int64_t ms() const { return ms_; }
    std::shared_ptr<const MacroTapTimeBehavior> withMs(std::int64_t ms) const { return of(ms); }

    std::int64_t parameter1() const override { return ms_; }
    std::string toString() const override { return "macro_tap_time:" + std::to_string(ms_); }
    std::string keycapLabel() const override { return "macro_tap_time(" + std::to_string(ms_) + ")"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {ms_, 0, 0, 0}; }

private:
    std::int64_t ms_;
};

// Macro steps: the pause between the following steps.
class MacroWaitTimeBehavior final : public Behavior {
public:
    explicit MacroWaitTimeBehavior(std::int64_t ms)
        : Behavior(BehaviorType::macroWaitTime)
        , ms_(ms)
    {
    }
    static std::shared_ptr<const MacroWaitTimeBehavior> of(std::int64_t ms) { return std::make_shared<const MacroWaitTimeBehavior>(ms); }

    std::int64_t ms() const { return ms_; }
    std::shared_ptr<const MacroWaitTimeBehavior> withMs(std::int64_t ms) const { return of(ms); }

    std::int64_t parameter1() const override { return ms_; }
    std::string toString() const override { return "macro_wait_time:" + std::to_string(ms_); }
    std::string keycapLabel() const override { return "macro_wait_time(" + std::to_string(ms_) + ")"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {ms_, 0, 0, 0}; }

private:
    std::int64_t ms_;
};

} // namespace korvane
