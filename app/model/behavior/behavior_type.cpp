#include "model/behavior/behavior_type.h"

#include <array>
#include <stdexcept>

#include "model/behavior/behaviors.h"

namespace korvane {

namespace {

using Create = BehaviorPtr (*)(std::int64_t p1, std::int64_t p2);
using Default = BehaviorPtr (*)();

struct TypeRow {
    BehaviorType type;
    std::string name;
    std::string displayName;
    Create create; // from raw parameters
    Default defaultBehavior;
};

template <class T>
BehaviorPtr constant(std::int64_t, std::int64_t)
{
    return T::instance();
}

template <class T>
BehaviorPtr constantDefault()
{
    return T::instance();
}

KeyCode key(std::int64_t value)
{
    return KeyCode::fromValue(value);
}

// The one place that knows every type: adding a behavior adds its row here.
const std::array<TypeRow, behaviorTypeCount>& typeTable()
{
    using T = BehaviorType;
    static const std::array<TypeRow, behaviorTypeCount> table = {{
        {T::undefined, "undefined", "Undefined", &constant<UndefinedBehavior>, &constantDefault<UndefinedBehavior>},
        {T::backlight, "backlight", "Backlight", &constant<BacklightBehavior>, &constantDefault<BacklightBehavior>},
        {T::bluetooth, "bluetooth", "Bluetooth",
            [](std::int64_t p1, std::int64_t p2) { return BluetoothBehavior::fromCode(p1, p2); },
            &constantDefault<BluetoothClearBehavior>},
        {T::capsWord, "capsWord", "CapsWord", &constant<CapsWordBehavior>, &constantDefault<CapsWordBehavior>},
        {T::extPower, "extPower", "ExtPower", &constant<ExtPowerBehavior>, &constantDefault<ExtPowerBehavior>},
        {T::graveEscape, "graveEscape", "GraveEscape", &constant<GraveEscapeBehavior>,
            &constantDefault<GraveEscapeBehavior>},
        {T::keyPress, "keyPress", "KeyPress",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return KeyPressBehavior::of(key(p1)); },
            []() -> BehaviorPtr { return KeyPressBehavior::of(KeyCode()); }},
        {T::keyRepeat, "keyRepeat", "KeyRepeat", &constant<KeyRepeatBehavior>, &constantDefault<KeyRepeatBehavior>},
        {T::keyToggle, "keyToggle", "KeyToggle",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return KeyToggleBehavior::of(key(p1)); },
            []() -> BehaviorPtr { return KeyToggleBehavior::of(KeyCode()); }},
        {T::layerTap, "layerTap", "LayerTap",
            [](std::int64_t p1, std::int64_t p2) -> BehaviorPtr { return LayerTapBehavior::of(p1, key(p2)); },
            []() -> BehaviorPtr { return LayerTapBehavior::of(0, KeyCode()); }},
        {T::macro, "macro", "Macro", [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return MacroBehavior::of(p1); },
            []() -> BehaviorPtr { return MacroBehavior::of(0); }},
        {T::modTap, "modTap", "ModTap",
            [](std::int64_t p1, std::int64_t p2) -> BehaviorPtr {
                // The mod key first: the order of arguments is unspecified, and each key may log.
                const KeyCode mod = key(p1);
                return ModTapBehavior::of(mod, key(p2));
            },
            []() -> BehaviorPtr { return ModTapBehavior::of(KeyCode(), KeyCode()); }},
        {T::momentaryLayer, "momentaryLayer", "MomentaryLayer",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return MomentaryLayerBehavior::of(p1); },
            []() -> BehaviorPtr { return MomentaryLayerBehavior::of(0); }},
        {T::mouseKeyPress, "mouseKeyPress", "MouseKeyPress",
            [](std::int64_t p1, std::int64_t) { return MouseKeyPressBehavior::fromCode(p1); },
            []() -> BehaviorPtr { return MouseKeyPressBehavior::of(MouseEmulationCommand::leftClick); }},
        {T::none, "none", "None", &constant<NoneBehavior>, &constantDefault<NoneBehavior>},
        {T::outputs, "outputs", "Outputs", [](std::int64_t p1, std::int64_t) { return OutputsBehavior::fromCode(p1); },
            []() -> BehaviorPtr { return OutputsBehavior::of(OutputsCommand::toggle); }},
        {T::sysReset, "sysReset", "SysReset", &constant<SysResetBehavior>, &constantDefault<SysResetBehavior>},
        {T::bootloaderReset, "bootloaderReset", "BootloaderReset", &constant<BootloaderResetBehavior>,
            &constantDefault<BootloaderResetBehavior>},
        {T::rgbUnderglow, "rgbUnderglow", "RgbUnderglow", &constant<RgbUnderglowBehavior>,
            &constantDefault<RgbUnderglowBehavior>},
        {T::stickyKey, "stickyKey", "StickyKey",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return StickyKeyBehavior::of(key(p1)); },
            []() -> BehaviorPtr { return StickyKeyBehavior::of(KeyCode()); }},
        {T::stickyLayer, "stickyLayer", "StickyLayer",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return StickyLayerBehavior::of(p1); },
            []() -> BehaviorPtr { return StickyLayerBehavior::of(0); }},
        {T::toLayer, "toLayer", "ToLayer",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return ToLayerBehavior::of(p1); },
            []() -> BehaviorPtr { return ToLayerBehavior::of(0); }},
        {T::toggleLayer, "toggleLayer", "ToggleLayer",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return ToggleLayerBehavior::of(p1); },
            []() -> BehaviorPtr { return ToggleLayerBehavior::of(0); }},
        {T::transparent, "transparent", "Transparent", &constant<TransparentBehavior>,
            &constantDefault<TransparentBehavior>},
        {T::macroTap, "macroTap", "MacroTap", &constant<MacroTapBehavior>, &constantDefault<MacroTapBehavior>},
        {T::macroPress, "macroPress", "MacroPress", &constant<MacroPressBehavior>, &constantDefault<MacroPressBehavior>},
        {T::macroRelease, "macroRelease", "MacroRelease", &constant<MacroReleaseBehavior>,
            &constantDefault<MacroReleaseBehavior>},
        {T::macroTapTime, "macroTapTime", "MacroTapTime",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return MacroTapTimeBehavior::of(p1); },
            []() -> BehaviorPtr { return MacroTapTimeBehavior::of(30); }},
        {T::macroWaitTime, "macroWaitTime", "MacroWaitTime",
            [](std::int64_t p1, std::int64_t) -> BehaviorPtr { return MacroWaitTimeBehavior::of(p1); },
            []() -> BehaviorPtr { return MacroWaitTimeBehavior::of(15); }},
        {T::macroPauseForRelease, "macroPauseForRelease", "MacroPauseForRelease",
            &constant<MacroPauseForReleaseBehavior>, &constantDefault<MacroPauseForReleaseBehavior>},
    }};
    return table;
}

const TypeRow& rowOf(BehaviorType type)
{
    const auto& row = typeTable().at(static_cast<std::size_t>(type));
    if (row.type != type)
        throw std::logic_error("Behavior type table out of code order at " + row.name);
    return row;
}

const std::array<BehaviorType, behaviorTypeCount>& typeList()
{
    static const auto list = [] {
        std::array<BehaviorType, behaviorTypeCount> types {};
        for (std::size_t i = 0; i < behaviorTypeCount; ++i)
            types[i] = typeTable()[i].type;
        return types;
    }();
    return list;
}

} // namespace

std::span<const BehaviorType> allBehaviorTypes()
{
    return typeList();
}

std::int64_t codeOf(BehaviorType type)
{
    return static_cast<std::int64_t>(type);
}

std::optional<BehaviorType> behaviorTypeFromCode(std::int64_t code)
{
    for (const auto& row : typeTable()) {
        if (codeOf(row.type) == code)
            return row.type;
    }
    return std::nullopt;
}

const std::string& nameOf(BehaviorType type)
{
    return rowOf(type).name;
}

std::string toString(BehaviorType type)
{
    return "BehaviorType." + nameOf(type);
}

const std::string& displayName(BehaviorType type)
{
    return rowOf(type).displayName;
}

BehaviorPtr defaultBehavior(BehaviorType type)
{
    return rowOf(type).defaultBehavior();
}

BehaviorPtr Behavior::create(BehaviorType type, std::int64_t parameter1, std::int64_t parameter2)
{
    return rowOf(type).create(parameter1, parameter2);
}

} // namespace korvane
