/*
 * Maps each BehaviorType to a table row holding its name, its selector text, a factory from raw
 * parameters and a factory for its default behavior, and answers every type query through that
 * table. The table is built once, on first use, as a function-local static. It is indexed by the
 * enum's underlying value, so its rows must follow enum order, and rowOf checks this on every
 * lookup. Behavior::create and defaultBehavior dispatch through the row's function pointers. Most
 * rows need only the class; rows with two-argument constructors or an unusual default supply
 * lambdas instead.
 */
#include "model/behavior/behavior_type.h"

#include <array>
#include <stdexcept>

#include "model/behavior/behaviors.h"

namespace korvane {

namespace {

using Create = BehaviorPtr (*)(std::int64_t p1, std::int64_t p2);
using Default = BehaviorPtr (*)();

// One table entry. Its type must equal the enum value at the row's own index, which rowOf
// enforces.
struct TypeRow {
    BehaviorType type;
    std::string name;
    std::string displayName;
    Create create; // from raw parameters
    // A plain function pointer, so capture-free lambdas such as those in the bluetooth, layerTap
    // and modTap rows convert to it.
    Default defaultBehavior;
};

// Used by the two-key rows so that every raw key value becomes a KeyCode the same way.
KeyCode key(std::int64_t value)
{
    return KeyCode::fromValue(value);
}

// A type whose class builds itself from raw parameters, and whose default is its empty form.
template <class B>
TypeRow row(std::string name, std::string displayName, Default defaultBehavior = &B::byDefault)
{
    // Takes the type from B::behaviorType, so the row's type always matches the class it builds.
    return {B::behaviorType, std::move(name), std::move(displayName), &B::fromParameters, defaultBehavior};
}

// A default other than the empty form.
template <class B, auto value>
BehaviorPtr with()
{
    // One instantiation per value: with<MacroTapTimeBehavior, 30> returns
    // MacroTapTimeBehavior::of(30). As a template function it has the Default signature without
    // any capture.
    return B::of(value);
}

// The one place that knows every type: adding a behavior adds its row here.
const std::array<TypeRow, behaviorTypeCount>& typeTable()
{
    using T = BehaviorType;
    // The array is sized by behaviorTypeCount, so extra rows fail to compile. If rows are missing,
    // the trailing rows are value-initialised with type undefined, and rowOf then throws for the
    // types they stand in for.
    static const std::array<TypeRow, behaviorTypeCount> table = {{
        row<UndefinedBehavior>("undefined", "Undefined"),
        row<BacklightBehavior>("backlight", "Backlight"),
        {T::bluetooth, "bluetooth", "Bluetooth", &BluetoothBehavior::fromCode,
            []() -> BehaviorPtr { return BluetoothClearBehavior::instance(); }},
        row<CapsWordBehavior>("capsWord", "CapsWord"),
        row<ExtPowerBehavior>("extPower", "ExtPower"),
        row<GraveEscapeBehavior>("graveEscape", "GraveEscape"),
        row<KeyPressBehavior>("keyPress", "KeyPress"),
        row<KeyRepeatBehavior>("keyRepeat", "KeyRepeat"),
        row<KeyToggleBehavior>("keyToggle", "KeyToggle"),
        {T::layerTap, "layerTap", "LayerTap",
            [](std::int64_t p1, std::int64_t p2) -> BehaviorPtr { return LayerTapBehavior::of(p1, key(p2)); },
            []() -> BehaviorPtr { return LayerTapBehavior::of(0, KeyCode()); }},
        row<MacroBehavior>("macro", "Macro"),
        {T::modTap, "modTap", "ModTap",
            [](std::int64_t p1, std::int64_t p2) -> BehaviorPtr {
                // The mod key first: the order of arguments is unspecified, and each key may log.
                const KeyCode mod = key(p1);
                // p1 is the held modifier and p2 the tapped key, in the same order that
                // ModTapBehavior's parameter1 and parameter2 report them.
                return ModTapBehavior::of(mod, key(p2));
            },
            []() -> BehaviorPtr { return ModTapBehavior::of(KeyCode(), KeyCode()); }},
        row<MomentaryLayerBehavior>("momentaryLayer", "MomentaryLayer"),
        row<MouseKeyPressBehavior>(
            "mouseKeyPress", "MouseKeyPress", &with<MouseKeyPressBehavior, MouseEmulationCommand::leftClick>),
        row<NoneBehavior>("none", "None"),
        row<OutputsBehavior>("outputs", "Outputs", &with<OutputsBehavior, OutputsCommand::toggle>),
        row<SysResetBehavior>("sysReset", "SysReset"),
        row<BootloaderResetBehavior>("bootloaderReset", "BootloaderReset"),
        row<RgbUnderglowBehavior>("rgbUnderglow", "RgbUnderglow"),
        row<StickyKeyBehavior>("stickyKey", "StickyKey"),
        row<StickyLayerBehavior>("stickyLayer", "StickyLayer"),
        row<ToLayerBehavior>("toLayer", "ToLayer"),
        row<ToggleLayerBehavior>("toggleLayer", "ToggleLayer"),
        row<TransparentBehavior>("transparent", "Transparent"),
        row<MacroTapBehavior>("macroTap", "MacroTap"),
        row<MacroPressBehavior>("macroPress", "MacroPress"),
        row<MacroReleaseBehavior>("macroRelease", "MacroRelease"),
        row<MacroTapTimeBehavior>("macroTapTime", "MacroTapTime", &with<MacroTapTimeBehavior, 30>),
        row<MacroWaitTimeBehavior>("macroWaitTime", "MacroWaitTime", &with<MacroWaitTimeBehavior, 15>),
        row<MacroPauseForReleaseBehavior>("macroPauseForRelease", "MacroPauseForRelease"),
    }};
    return table;
}

const TypeRow& rowOf(BehaviorType type)
{
    // at() throws std::out_of_range for a value at or past behaviorTypeCount, for example a raw 30
    // cast to BehaviorType.
    const auto& row = typeTable().at(static_cast<std::size_t>(type));
    // Detects rows that drift from enum order: asking for keyPress (value 6) must land on the
    // keyPress row.
    if (row.type != type)
        throw std::logic_error("Behavior type table out of code order at " + row.name);
    return row;
}

const std::array<BehaviorType, behaviorTypeCount>& typeList()
{
    // Computed once from the table, so the span from allBehaviorTypes views storage that lasts for
    // the whole program.
    static const auto list = [] {
        std::array<BehaviorType, behaviorTypeCount> types{};
        for (std::size_t i = 0; i < behaviorTypeCount; ++i)
            types[i] = typeTable()[i].type;
        return types;
    }();
    return list;
}

} // namespace

// The result is in table order and stays valid after the call, because it views static storage.
std::span<const BehaviorType> allBehaviorTypes()
{
    return typeList();
}

std::int64_t codeOf(BehaviorType type)
{
    return static_cast<std::int64_t>(type);
}

// A linear search over the table rather than a cast, so a code outside the enum, such as -1 or 30,
// gives nullopt instead of an invalid BehaviorType.
std::optional<BehaviorType> behaviorTypeFromCode(std::int64_t code)
{
    for (const auto& row : typeTable()) {
        if (codeOf(row.type) == code)
            return row.type;
    }
    return std::nullopt;
}

// Returns a reference into the static table; it throws as rowOf does for an out-of-range type.
const std::string& nameOf(BehaviorType type)
{
    return rowOf(type).name;
}

std::string toString(BehaviorType type)
{
    // Builds a new string on each call by prefixing the table name.
    return "BehaviorType." + nameOf(type);
}

const std::string& displayName(BehaviorType type)
{
    return rowOf(type).displayName;
}

BehaviorPtr defaultBehavior(BehaviorType type)
{
    // Calls the row's default factory. For bluetooth this is the shared clear instance; for
    // outputs it is OutputsBehavior::of(OutputsCommand::toggle).
    return rowOf(type).defaultBehavior();
}

BehaviorPtr Behavior::create(BehaviorType type, std::int64_t parameter1, std::int64_t parameter2)
{
    // Dispatches on type only, and the row decides how p1 and p2 are read. Bluetooth takes p1 as a
    // command code and p2 as a profile, while the constant types ignore both.
    return rowOf(type).create(parameter1, parameter2);
}

} // namespace korvane
