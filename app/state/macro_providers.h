#pragma once

#include "model/behavior/behavior.h"
#include "model/macro_info.h"
#include "state/notifier.h"

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace korvane {

class MacrosEditor;
class ProviderContainer;

// One macro step: the family argument of MacroStepBehavior.
struct MacroBindingPosition {
    std::int64_t macro = 0;
    std::int64_t binding = 0;

    auto operator<=>(const MacroBindingPosition&) const = default;
    std::string toString() const { return "(" + std::to_string(macro) + ", " + std::to_string(binding) + ")"; }
};

inline std::string toString(const MacroBindingPosition& position)
{
    return position.toString();
}

// Family by macro index: the edited macro, or the empty macro when there is none.
class MacroProvider : public Notifier {
public:
    static constexpr const char* providerName = "getMacroProvider";
    using Argument = std::int64_t;

    MacroProvider(ProviderContainer& container, const std::int64_t& macroIndex);

    const MacroInfo& value() const { return value_; }

private:
    const MacrosEditor& editor_;
    std::int64_t macroIndex_;
    MacroInfo value_;
};

// Family by step: its behavior, or the undefined behavior for a step or macro that is not there.
// Not "MacroBehavior": that is the behavior class that runs a macro, and one name for two
// classes in one namespace breaks the program at link time.
class MacroStepBehavior : public Notifier {
public:
    static constexpr const char* providerName = "getMacroBehaviorProvider";
    using Argument = MacroBindingPosition;

    MacroStepBehavior(ProviderContainer& container, const MacroBindingPosition& position);

    BehaviorPtr value() const;
    // Whether the macro has this step; value() is then its behavior, not the stand-in.
    bool exists() const { return raw_.has_value(); }

private:
    const MacrosEditor& editor_;
    MacroBindingPosition position_;
    std::optional<BehaviorRaw> raw_;
    mutable BehaviorPtr behavior_;
};

} // namespace korvane
