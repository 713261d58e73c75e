/*
 * Tests the JSON form of KorvaneConfig and its parts. It covers a round trip through dumped text,
 * the key order of written objects, the exact text of a small configuration and the order of map
 * keys read back. It also covers defaults for missing or null fields, clamping of out-of-range
 * numbers and repeated layer keys. nlohmann::ordered_json keeps object keys in insertion order,
 * which every key-order check here relies on. testconfig::fullConfig supplies the large fixture.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/korvane_config.h"
#include "sample_config.h"

using namespace korvane;
using Json = nlohmann::ordered_json;

namespace {

// Returns the object's keys in the order items() yields them, which for ordered_json is the order
// toJson inserted them.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

} // namespace

TEST(KorvaneConfigJson, FullConfigurationSurvivesTextRoundTrip)
{
    const KorvaneConfig config = testconfig::fullConfig();
    // Going through dump and parse tests the serialised text, not just the in-memory tree; both
    // equality and equal hashes must hold afterwards.
    const std::string text = config.toJson().dump();
    const KorvaneConfig read = KorvaneConfig::fromJson(Json::parse(text));
    EXPECT_EQ(read, config);
    EXPECT_EQ(read.hash(), config.hash());
    // The counts show the round trip covered a full keymap: 8 layers of 108 raws each and a macro
    // with 32 bindings.
    ASSERT_EQ(read.keymap().layerMap().size(), 8u);
    for (const auto& [layer, raws] : read.keymap().layerMap())
        EXPECT_EQ(raws.size(), 108u) << "layer " << layer;
    EXPECT_EQ(read.keymap().macroMap().at(7).bindings().size(), 32u);
    // The last field is 0xFFFFFFFF - 5, so an unsigned 32-bit value near its top must survive the
    // text form unchanged.
    EXPECT_EQ(read.keymap().layerMap().at(3)[5], BehaviorRaw(26, 0, 3005, 0xFFFFFFFF - 5));
}

TEST(KorvaneConfigJson, WrittenKeysFollowFieldOrder)
{
    const Json json = testconfig::fullConfig().toJson();
    EXPECT_EQ(keysOf(json), (std::vector<std::string>{"firmware", "keymap", "deviceConfig"}));
    EXPECT_EQ(keysOf(json["firmware"]), (std::vector<std::string>{"productCode", "appVersionLeft", "appVersionRight"}));
    EXPECT_EQ(keysOf(json["keymap"]), (std::vector<std::string>{"layerMap", "macroMap"}));
    EXPECT_EQ(keysOf(json["deviceConfig"]), (std::vector<std::string>{"idleTime", "sleepTime", "sleepEnabled"}));
    // Macro and layer numbers appear as decimal strings such as "0", since JSON object keys are
    // strings.
    const Json& macro = json["keymap"]["macroMap"]["0"];
    EXPECT_EQ(keysOf(macro), (std::vector<std::string>{"config", "bindings"}));
    EXPECT_EQ(keysOf(macro["config"]), (std::vector<std::string>{"bindingsCount", "defaultTapMs", "defaultWaitMs"}));
    EXPECT_EQ(keysOf(json["keymap"]["layerMap"]["0"][0]),
        (std::vector<std::string>{"id", "reserved", "parameter1", "parameter2"}));
}

TEST(KorvaneConfigJson, WrittenTextOfSmallConfiguration)
{
    // Layer 1 is listed before layer 0 and the expected text keeps that order, so maps are written
    // in insertion order rather than sorted by key.
    const KorvaneConfig config(FirmwareInfo(1, 5, 6),
        Keymap(LayerMap{{1, {BehaviorRaw(2, 0, 4, 0)}}, {0, {}}},
            MacroMap{{3, MacroInfo(MacroConfig(1, 30, 15), {BehaviorRaw(1, 0, 9, 0)})}}),
        DeviceConfig(10000, 600000, false));
    EXPECT_EQ(config.toJson().dump(),
        R"({"firmware":{"productCode":1,"appVersionLeft":5,"appVersionRight":6},)"
        R"("keymap":{"layerMap":{"1":[{"id":2,"reserved":0,"parameter1":4,"parameter2":0}],"0":[]},)"
        R"("macroMap":{"3":{"config":{"bindingsCount":1,"defaultTapMs":30,"defaultWaitMs":15},)"
        R"("bindings":[{"id":1,"reserved":0,"parameter1":9,"parameter2":0}]}}},)"
        R"("deviceConfig":{"idleTime":10000,"sleepTime":600000,"sleepEnabled":false}})");
}

TEST(KorvaneConfigJson, MapsKeepTheOrderOfTheJsonObject)
{
    // Keys 5, 0, 2 and 7, 1 are out of numeric order on purpose; reading keeps document order and
    // toJson writes it back the same way.
    const Json json = Json::parse(R"({"layerMap":{"5":[],"0":[],"2":[]},"macroMap":{"7":{"config":{},"bindings":[]},"1":{"config":{},"bindings":[]}}})");
    const Keymap keymap = Keymap::fromJson(json);
    EXPECT_EQ(keymap.layerMap().keys(), (std::vector<std::int64_t>{5, 0, 2}));
    EXPECT_EQ(keymap.macroMap().keys(), (std::vector<std::int64_t>{7, 1}));
    EXPECT_EQ(keysOf(keymap.toJson()["layerMap"]), (std::vector<std::string>{"5", "0", "2"}));
}

// One input text and the KorvaneConfig it must parse to; name labels the generated test and
// failure output.
struct DefaultCase {
    const char* name;
    const char* json;
    KorvaneConfig expected;
};

// Failures name the case instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const DefaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class KorvaneConfigDefaults : public ::testing::TestWithParam<DefaultCase> { };

TEST_P(KorvaneConfigDefaults, MissingAndNullTakeDefaults)
{
    EXPECT_EQ(KorvaneConfig::fromJson(Json::parse(GetParam().json)), GetParam().expected);
}

// Worked cases: missing, null and {} all give defaults; an empty firmware gives productCode -1 and
// 4294967295 for both versions; fractions drop toward zero (12000.9 -> 12000, -1.7 -> -1, which
// equals the productCode default); unknown keys are ignored; an empty macro config gives
// MacroConfig(0, 30, 15).
INSTANTIATE_TEST_SUITE_P(
    Cases, KorvaneConfigDefaults,
    ::testing::Values(
        DefaultCase{"empty", "{}", KorvaneConfig()},
        DefaultCase{"nulls", R"({"firmware":null,"keymap":null,"deviceConfig":null})", KorvaneConfig()},
        DefaultCase{"emptyFirmware", R"({"firmware":{}})",
            KorvaneConfig(FirmwareInfo(-1, 4294967295, 4294967295), Keymap(), DeviceConfig())},
        DefaultCase{"sleepOnly", R"({"deviceConfig":{"sleepEnabled":false}})",
            KorvaneConfig(FirmwareInfo(), Keymap(), DeviceConfig(10000, 600000, false))},
        DefaultCase{"sleepNull", R"({"deviceConfig":{"sleepEnabled":null,"idleTime":null}})", KorvaneConfig()},
        DefaultCase{"fraction", R"({"deviceConfig":{"idleTime":12000.9}})",
            KorvaneConfig().withDeviceConfig(DeviceConfig(12000, 600000, true))},
        DefaultCase{"negativeFraction", R"({"firmware":{"productCode":-1.7}})", KorvaneConfig()},
        DefaultCase{"unknownKeys", R"({"toolVersion":"1.0","firmware":{"extra":[1],"productCode":2}})",
            KorvaneConfig().withFirmware(FirmwareInfo(2, 4294967295, 4294967295))},
        DefaultCase{"emptyMacroConfig", R"({"keymap":{"macroMap":{"0":{"config":{},"bindings":[]}}}})",
            KorvaneConfig().withKeymap(Keymap(LayerMap(), MacroMap{{0, MacroInfo(MacroConfig(0, 30, 15), {})}}))},
        DefaultCase{"emptyRaw", R"({"keymap":{"layerMap":{"0":[{}],"1":[{"id":null}]}}})",
            KorvaneConfig().withKeymap(Keymap(LayerMap{{0, {BehaviorRaw()}}, {1, {BehaviorRaw(0, 0, 0, 0)}}}, MacroMap()))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KorvaneConfigJson, EmptyConfigurationIsTheDefaults)
{
    // Pins every default in one place: productCode -1, both versions 4294967295, empty maps, idle
    // 10000, sleep 600000, sleep enabled.
    EXPECT_EQ(KorvaneConfig(), KorvaneConfig(FirmwareInfo(-1, 4294967295, 4294967295), Keymap(LayerMap(), MacroMap()), DeviceConfig(10000, 600000, true)));
    EXPECT_EQ(MacroInfo(), MacroInfo(MacroConfig(0, 30, 15), {}));
}

TEST(KorvaneConfigJson, HugeNumbersSaturateInsteadOfWrapping)
{
    // 1e300 and 18446744073709551615 both exceed the int64 range, so reading clamps them to the
    // int64 maximum; -1e300 clamps to the minimum.
    const auto config = DeviceConfig::fromJson(Json::parse(R"({"idleTime":1e300,"sleepTime":18446744073709551615})"));
    EXPECT_EQ(config.idleTime(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(config.sleepTime(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(DeviceConfig::fromJson(Json::parse(R"({"idleTime":-1e300})")).idleTime(),
        std::numeric_limits<std::int64_t>::min());
}

TEST(KorvaneConfigJson, RepeatedLayerKeyKeepsFirstPositionAndLastValue)
{
    // "01" reads as layer 1 like "1"; the layer stays at the first position and takes the later
    // value, so the keys are 1, 2 and layer 1 holds one raw with id 9.
    const Keymap keymap = Keymap::fromJson(Json::parse(R"({"layerMap":{"1":[{"id":1}],"2":[],"01":[{"id":9}]}})"));
    EXPECT_EQ(keymap.layerMap().keys(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(keymap.layerMap().at(1), (std::vector<BehaviorRaw>{BehaviorRaw(9, 0, 0, 0)}));
}
