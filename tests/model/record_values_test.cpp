/*
 * Checks the value records of the configuration model: their printed form, value equality,
 * hashing, the `with…` copies that change one field, and the read-only views they give of their
 * collections. The records nest (a `KorvaneConfig` holds a `FirmwareInfo`, a `Keymap` of layer and
 * macro maps, and a `DeviceConfig`), so each check goes through the whole tree.
 * `testconfig::fullConfig()` builds two equal but separate configurations. The equality tests
 * change one field at a time from that base and require the result to differ from the base and
 * from every other variant, both by `==` and inside an `unordered_set`.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <unordered_set>

#include "model/korvane_config.h"
#include "model/settings_value.h"
#include "sample_config.h"

using namespace korvane;

TEST(RecordStringForm, EmptyConfiguration)
{
    // A default configuration prints its defaults: product code -1, both app versions 4294967295,
    // empty maps, and device times 10000 and 600000 with sleep on.
    EXPECT_EQ(KorvaneConfig().toString(),
        "KorvaneConfig(firmware: FirmwareInfo(productCode: -1, appVersionLeft: 4294967295, appVersionRight: "
        "4294967295), keymap: Keymap(layerMap: {}, macroMap: {}), deviceConfig: DeviceConfig(idleTime: 10000, "
        "sleepTime: 600000, sleepEnabled: true))");
}

// Maps print in the order their entries were given (layer 2 before layer 0), not sorted by key.
TEST(RecordStringForm, NestedListsAndMapsInOrder)
{
    // A default `BehaviorRaw()` prints as four zeros, and a layer with no bindings prints as `[]`.
    const Keymap keymap(LayerMap{{2, {BehaviorRaw(1, 0, 4, 5), BehaviorRaw()}}, {0, {}}},
        MacroMap{{1, MacroInfo(MacroConfig(1, 30, 15), {BehaviorRaw(3, 7, -1, 0)})}});
    EXPECT_EQ(keymap.toString(),
        "Keymap(layerMap: {2: [BehaviorRaw(id: 1, reserved: 0, parameter1: 4, parameter2: 5), "
        "BehaviorRaw(id: 0, reserved: 0, parameter1: 0, parameter2: 0)], 0: []}, macroMap: {1: "
        "MacroInfo(config: MacroConfig(bindingsCount: 1, defaultTapMs: 30, defaultWaitMs: 15), bindings: "
        "[BehaviorRaw(id: 3, reserved: 7, parameter1: -1, parameter2: 0)])})");
    EXPECT_EQ(DeviceConfig(1, 2, false).toString(), "DeviceConfig(idleTime: 1, sleepTime: 2, sleepEnabled: false)");
}

TEST(SettingsValues, InstancesAndStringForm)
{
    // The defaults here match the `DeviceConfig` defaults printed by the empty configuration
    // above.
    EXPECT_EQ(idleTimeSetting(), SettingsValue(10000, 5000, 60000));
    EXPECT_EQ(sleepTimeSetting(), SettingsValue(600000, 300000, 7200000));
    // Equal addresses show that the accessor hands back one shared instance rather than a new
    // value on each call.
    EXPECT_EQ(&idleTimeSetting(), &idleTimeSetting());
    EXPECT_EQ(sleepTimeSetting().toString(), "SettingsValue(defaultValue: 600000, min: 300000, max: 7200000)");
}

// Equality and hash ignore the order entries were added in: `a` lists layers 0 then 1, `b` lists 1
// then 0. `MacroInfo()` also equals a `MacroInfo` built from a default `MacroConfig` and no
// bindings.
TEST(RecordEquality, KeymapsBuiltDifferentlyAreEqualAndHashEqual)
{
    const std::vector<BehaviorRaw> layer0{BehaviorRaw(1, 0, 4, 0), BehaviorRaw(2, 0, 5, 0)};
    const std::vector<BehaviorRaw> layer1{BehaviorRaw(3, 0, 6, 0)};
    const Keymap a(LayerMap{{0, layer0}, {1, layer1}}, MacroMap{{0, MacroInfo()}});
    // Each `with…` call returns a new `Keymap`, so the calls chain off the temporary `Keymap()`.
    const Keymap b = Keymap()
                         .withMacroMap(MacroMap(std::vector<MacroMap::Entry>{{0, MacroInfo(MacroConfig(), {})}}))
                         .withLayerMap(LayerMap{{1, {BehaviorRaw(3, 0, 6, 0)}},
                             {0, {BehaviorRaw(1, 0, 4, 0), BehaviorRaw(2, 0, 5, 0)}}});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    // The `std::hash<Keymap>` specialization must agree with `hash()`, which is what lets `Keymap`
    // keys work in unordered containers.
    EXPECT_EQ(std::hash<Keymap>{}(a), std::hash<Keymap>{}(b));
}

TEST(RecordEquality, FullConfigurationsFromSeparateBuildsAreEqual)
{
    const KorvaneConfig a = testconfig::fullConfig();
    const KorvaneConfig b = testconfig::fullConfig();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
}

TEST(RecordEquality, EachFieldDifferenceCounts)
{
    const KorvaneConfig base = testconfig::fullConfig();
    // A copy of layer 0's bindings with its first two entries swapped: same contents, different
    // order, which must count as a difference.
    auto swapped = base.keymap().layerMap().at(0);
    std::swap(swapped[0], swapped[1]);
    // The entries are copied out in iteration order, which follows `fullConfig`'s insertion order
    // 0..7, so `layers[0]` is layer 0 and `macros[7]` is the 32-step macro 7.
    std::vector<LayerMap::Entry> layers(base.keymap().layerMap().begin(), base.keymap().layerMap().end());
    layers[0].second = swapped;
    auto shorterMacro = base.keymap().macroMap().at(7).bindings();
    shorterMacro.pop_back();
    std::vector<MacroMap::Entry> macros(base.keymap().macroMap().begin(), base.keymap().macroMap().end());
    macros[7].second = macros[7].second.withBindings(shorterMacro);
    // Drops layer 0 entirely, leaving layers 1..7.
    std::vector<LayerMap::Entry> fewerLayers(layers.begin() + 1, layers.end());

    // Each variant changes exactly one field of `base`. The base has sleep off, so turning it on
    // is a change.
    const std::vector<KorvaneConfig> variants{
        base.withDeviceConfig(base.deviceConfig().withSleepEnabled(true)),
        base.withDeviceConfig(base.deviceConfig().withIdleTime(1)),
        base.withDeviceConfig(base.deviceConfig().withSleepTime(1)),
        base.withFirmware(base.firmware().withProductCode(1)),
        base.withFirmware(base.firmware().withAppVersionLeft(0)),
        base.withFirmware(base.firmware().withAppVersionRight(0)),
        base.withKeymap(base.keymap().withLayerMap(LayerMap(layers))),
        base.withKeymap(base.keymap().withLayerMap(LayerMap(fewerLayers))),
        base.withKeymap(base.keymap().withMacroMap(MacroMap(macros))),
        base.withKeymap(base.keymap().withMacroMap(MacroMap())),
    };
    // Besides differing from the base, the variants are compared pairwise, so no two changes
    // happen to produce the same record.
    for (std::size_t i = 0; i < variants.size(); ++i) {
        EXPECT_NE(variants[i], base) << "variant " << i;
        for (std::size_t j = i + 1; j < variants.size(); ++j)
            EXPECT_NE(variants[i], variants[j]) << i << " vs " << j;
    }
    // The set uses both `std::hash` and `==`. Its size of 11 (10 variants plus the base) shows
    // that no two of them compare equal.
    std::unordered_set<KorvaneConfig> distinct(variants.begin(), variants.end());
    distinct.insert(base);
    EXPECT_EQ(distinct.size(), variants.size() + 1);
}

TEST(RecordEquality, BehaviorRawFieldsAllCount)
{
    const BehaviorRaw raw(1, 2, 3, 4);
    // Each copy zeroes one of the four fields of (1, 2, 3, 4), so every field must affect both
    // equality and the hash.
    for (const BehaviorRaw& other : {raw.withId(0), raw.withReserved(0), raw.withParameter1(0), raw.withParameter2(0)}) {
        EXPECT_NE(other, raw);
        EXPECT_NE(other.hash(), raw.hash());
    }
    // The fields are positional: swapping the tap and wait values gives a different config.
    EXPECT_NE(MacroConfig(1, 2, 3), MacroConfig(1, 3, 2));
}

TEST(RecordEquality, RecordTypeEntersTheHash)
{
    // Same field values, different record: the type seeds the hash.
    EXPECT_NE(FirmwareInfo(1, 2, 3).hash(), MacroConfig(1, 2, 3).hash());
}

TEST(RecordViews, CollectionsAreReadOnly)
{
    // There is no mutable access at all: the views are const references to the record's own data.
    const KorvaneConfig config = testconfig::fullConfig();
    static_assert(std::is_same_v<decltype(config.keymap().layerMap()), const LayerMap&>);
    static_assert(std::is_same_v<decltype(config.keymap().macroMap().at(0).bindings()), const std::vector<BehaviorRaw>&>);
    static_assert(std::is_same_v<decltype(*config.keymap().layerMap().begin()), const LayerMap::Entry&>);
    static_assert(std::is_same_v<decltype(config.keymap().layerMap().find(0)), const std::vector<BehaviorRaw>*>);
    // The same address on each call shows that the view refers to the record's own storage instead
    // of returning a copy.
    EXPECT_EQ(&config.keymap().layerMap(), &config.keymap().layerMap());
}
