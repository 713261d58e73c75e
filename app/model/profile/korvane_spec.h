#pragma once

#include "model/behavior/behavior_type.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace korvane {

class Keymap;

// Longest default tap or wait time of a macro, and longest tap or wait step, in milliseconds.
inline constexpr std::int64_t macroTimeMsMax = 10000;

// What one keyboard model holds and which behaviors it accepts where.
class KorvaneSpec {
public:
    KorvaneSpec(std::int64_t keymapLength, std::int64_t layerCount, std::int64_t macroCount, std::int64_t comboCount,
        std::int64_t macroBindingsMax, std::int64_t comboBindingsMax, std::int64_t bleProfileCount,
        std::vector<BehaviorType> behaviorsSupported, std::vector<BehaviorType> supportedBehaviorOnLayer,
        std::vector<BehaviorType> supportedBehaviorOnMacro);

    // A spec whose layer and macro lists are filtered from behaviorsSupported, in its order.
    static KorvaneSpec withDerivedLists(std::int64_t keymapLength, std::int64_t layerCount, std::int64_t macroCount,
        std::int64_t comboCount, std::int64_t macroBindingsMax, std::int64_t comboBindingsMax,
        std::int64_t bleProfileCount, std::vector<BehaviorType> behaviorsSupported);

    std::int64_t keymapLength() const { return keymapLength_; }
    std::int64_t layerCount() const { return layerCount_; }
    std::int64_t macroCount() const { return macroCount_; }
    std::int64_t comboCount() const { return comboCount_; }
    std::int64_t macroBindingsMax() const { return macroBindingsMax_; }
    std::int64_t comboBindingsMax() const { return comboBindingsMax_; }
    std::int64_t bleProfileCount() const { return bleProfileCount_; }
    std::span<const BehaviorType> behaviorsSupported() const { return behaviorsSupported_; }
    std::span<const BehaviorType> supportedBehaviorOnLayer() const { return supportedBehaviorOnLayer_; }
    std::span<const BehaviorType> supportedBehaviorOnMacro() const { return supportedBehaviorOnMacro_; }

    bool supports(BehaviorType type) const;
    bool supportsOnLayer(BehaviorType type) const;
    bool supportsOnMacro(BehaviorType type) const;

    // Raises a keymapError KeyboardError on the first structural fault in both modes, and on
    // an invalid or unsupported binding when strict; otherwise warns and goes on.
    void verifyKeymap(const Keymap& keymap, bool strict = true) const;

    bool operator==(const KorvaneSpec&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t keymapLength_;
    std::int64_t layerCount_;
    std::int64_t macroCount_;
    std::int64_t comboCount_;
    std::int64_t macroBindingsMax_;
    std::int64_t comboBindingsMax_;
    std::int64_t bleProfileCount_;
    std::vector<BehaviorType> behaviorsSupported_;
    std::vector<BehaviorType> supportedBehaviorOnLayer_;
    std::vector<BehaviorType> supportedBehaviorOnMacro_;
};

inline std::ostream& operator<<(std::ostream& out, const KorvaneSpec& value)
{
    return out << value.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::KorvaneSpec> {
    std::size_t operator()(const korvane::KorvaneSpec& value) const { return value.hash(); }
};
