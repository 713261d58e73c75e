#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace korvane {

class Behavior;
using BehaviorPtr = std::shared_ptr<const Behavior>;

// The behavior kinds; each value's code (the raw id) is its position.
enum class BehaviorType : std::uint8_t {
    undefined,
    backlight,
    bluetooth,
    capsWord,
    extPower,
    graveEscape,
    keyPress,
    keyRepeat,
    keyToggle,
    layerTap,
    macro,
    modTap,
    momentaryLayer,
    mouseKeyPress,
    none,
    outputs,
    sysReset,
    bootloaderReset,
    rgbUnderglow,
    stickyKey,
    stickyLayer,
    toLayer,
    toggleLayer,
    transparent,
    macroTap,
    macroPress,
    macroRelease,
    macroTapTime,
    macroWaitTime,
    macroPauseForRelease,
};

inline constexpr std::size_t behaviorTypeCount = 30;

// Every type in code order.
std::span<const BehaviorType> allBehaviorTypes();

std::int64_t codeOf(BehaviorType type);
// The type with this code, or none.
std::optional<BehaviorType> behaviorTypeFromCode(std::int64_t code);

// "keyPress"
const std::string& nameOf(BehaviorType type);
// "BehaviorType.keyPress"
std::string toString(BehaviorType type);
// The fixed text of the behavior-type selector, the same in every language: "KeyPress".
const std::string& displayName(BehaviorType type);

// The behavior a type change in the selector puts in place.
BehaviorPtr defaultBehavior(BehaviorType type);

} // namespace korvane
