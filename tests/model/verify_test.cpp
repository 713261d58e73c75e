/*
 * Tests `verify` on configurations against the registered keyboard models. `ConfigBuilder`
 * produces a baseline configuration that passes, with values placed on the accepted limits. Each
 * broken case then changes one thing and states the `KeyboardError` type and detail text expected
 * in strict mode. It also states whether lenient mode raises the same error or lets the
 * configuration pass. The `Verification` fixture fills the model list before each test and
 * captures the log, so the debug "has verified" lines and the lenient-mode warnings can be checked
 * too.
 */
#include "model/keyboard_error.h"
#include "model/korvane_config.h"
#include "model/profile/config_verification.h"
#include "model/profile/keyboard_model.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using Level = AppLogger::Level;
using Layers = std::vector<std::pair<std::int64_t, std::vector<BehaviorRaw>>>;
using Macros = std::vector<std::pair<std::int64_t, MacroInfo>>;

// In the expected detail texts this value appears in decimal as 458756.
constexpr std::int64_t keyA = 0x070004;

// Builds a binding whose reserved field is always 0, the form the expected texts print.
BehaviorRaw raw(std::int64_t id, std::int64_t p1 = 0, std::int64_t p2 = 0)
{
    return BehaviorRaw(id, 0, p1, p2);
}

// A layer that uses every behavior type the products accept on a key, with valid parameters.
std::vector<BehaviorRaw> fullLayer(std::int64_t layer)
{
    // The 20 kinds repeat across the 108 keys. Key 107 gets `kinds[107 % 20]`, which is `raw(2,
    // 4)`. The layer-tap entry targets the layer's own number, which is in range for layers 0..7.
    const std::vector<BehaviorRaw> kinds{
        raw(6, keyA), raw(6, 0x02070005), raw(23), raw(9, layer, 0x070006), raw(11, 0x0700E1, keyA), raw(12, 7),
        raw(2, 3, 4), raw(2, 4), raw(2, 5, 0), raw(15, 2), raw(13, 16), raw(10, 7), raw(14), raw(0), raw(3), raw(5),
        raw(7), raw(8, 0x0C00E9), raw(21, 0), raw(22, 7)};
    std::vector<BehaviorRaw> bindings;
    for (std::size_t k = 0; k < 108; ++k) {
        bindings.push_back(kinds[k % kinds.size()]);
    }
    return bindings;
}

// The declared binding count is taken from the list itself, so a macro built here always matches
// its count. Only a direct `MacroConfig` can make them disagree.
MacroInfo macroOf(std::vector<BehaviorRaw> bindings, std::int64_t tap = 30, std::int64_t wait = 15)
{
    const auto count = static_cast<std::int64_t>(bindings.size());
    return MacroInfo(MacroConfig(count, tap, wait), std::move(bindings));
}

// The public fields let each broken case change any one part before `build()`.
struct ConfigBuilder {
    std::int64_t productCode = 2;
    Layers layers;
    Macros macros;
    DeviceConfig device;

    // Macro 1 uses tap and wait 0, macros 2..6 use 10000, and macro 7 has 32 steps. These sit on
    // the limits, since 10001 ms, -1 ms and 33 steps fail below.
    ConfigBuilder()
    {
        for (std::int64_t j = 0; j < 8; ++j) {
            layers.push_back({j, fullLayer(j)});
        }
        macros.push_back({0, macroOf({})});
        macros.push_back({1, macroOf({raw(6, keyA), raw(0), raw(6, 0x0C00E2)}, 0, 0)});
        for (std::int64_t u = 2; u < 7; ++u) {
            macros.push_back({u, macroOf({raw(6, keyA)}, 10000, 10000)});
        }
        macros.push_back({7, macroOf(std::vector<BehaviorRaw>(32, raw(6, 0x07001E)))});
    }

    // Both accessors index by position, not by the stored number, so they still work after a case
    // renumbers the entries.
    std::vector<BehaviorRaw>& layer(std::int64_t j) { return layers[j].second; }
    MacroInfo& macro(std::int64_t u) { return macros[u].second; }

    // `build()` is const and copies the lists, so a builder can be built more than once. The
    // device config stays default-constructed (10000, 600000, on) unless a case replaces it.
    KorvaneConfig build() const
    {
        return KorvaneConfig(FirmwareInfo(productCode, 0x010203, 0x010203),
            Keymap(LayerMap(layers), MacroMap(macros)), device);
    }
};

class Verification : public testing::Test {
protected:
    // The model list must be filled before `verify` or a model lookup can find a product code.
    void SetUp() override { keyboardModelList().fill(); }
    testsupport::LogCapture& log = testsupport::LogCapture::install();
};

TEST_F(Verification, ValidFullConfigurationPassesInBothModes)
{
    // Both product codes 1 and 2 accept the same full configuration in both modes.
    for (std::int64_t productCode : {1, 2}) {
        for (bool strict : {true, false}) {
            ConfigBuilder builder;
            builder.productCode = productCode;
            log.clear();
            EXPECT_NO_THROW(verify(builder.build(), strict)) << productCode << strict;
            EXPECT_TRUE(log.messages(Level::warning).empty());
            // A pass logs one debug line for the keymap and then one for the device settings, in
            // that order.
            EXPECT_EQ(log.messages(Level::debug),
                (std::vector<std::string>{"Keymap has verified.", "DeviceConfig has verified."}));
        }
    }
}

TEST_F(Verification, DeviceSettingsAtTheirLimitsPass)
{
    // The limits are inclusive: idle time 5000..60000 and sleep time 300000..7200000.
    for (DeviceConfig device : {DeviceConfig(5000, 300000, false), DeviceConfig(60000, 7200000, true)}) {
        ConfigBuilder builder;
        builder.device = device;
        EXPECT_NO_THROW(verify(builder.build())) << device;
    }
}

// One fault: a name for messages, the change that makes it, and the error expected in strict mode.
struct BrokenCase {
    const char* what;
    std::function<void(ConfigBuilder&)> breakIt;
    KeyboardErrorType type;
    std::string detail;
    bool alsoWhenLenient; // structural faults are raised in both modes
};

// These bindings either use a type the products reject on a key (19), point a layer tap at a layer
// outside 0..7, or put a layer tap inside a macro.
const BehaviorRaw stickyKeyA = raw(19, keyA);
const BehaviorRaw layerTapTo9 = raw(9, 9, keyA);
const BehaviorRaw layerTapInMacro = raw(9, 0, keyA);

std::vector<BrokenCase> brokenCases()
{
    return {
        {"seven layers", [](ConfigBuilder& b) { b.layers.pop_back(); }, KeyboardErrorType::keymapError,
            "layer map error.", true},
        {"nine layers", [](ConfigBuilder& b) { b.layers.push_back({8, fullLayer(8)}); },
            KeyboardErrorType::keymapError, "layer map error.", true},
        {"layers numbered 1 to 8",
            [](ConfigBuilder& b) {
                // Renumbering keeps eight layers, so the count check passes and the index check
                // reports the fault.
                for (auto& [number, bindings] : b.layers) {
                    ++number;
                }
            },
            KeyboardErrorType::keymapError, "layer index error.", true},
        {"missing layer 5", [](ConfigBuilder& b) { b.layers[5].first = 9; }, KeyboardErrorType::keymapError,
            "layer index error.", true},
        {"short layer 0", [](ConfigBuilder& b) { b.layer(0).pop_back(); }, KeyboardErrorType::keymapError,
            "layer(0) binding count error.", true},
        {"long layer 6", [](ConfigBuilder& b) { b.layer(6).push_back(raw(0)); }, KeyboardErrorType::keymapError,
            "layer(6) binding count error.", true},
        {"unsupported sticky key on a layer", [](ConfigBuilder& b) { b.layer(3)[5] = stickyKeyA; },
            KeyboardErrorType::keymapError,
            "layer(3),index(5): BehaviorRaw(id: 19, reserved: 0, parameter1: 458756, parameter2: 0)", false},
        {"macro-only step on a layer", [](ConfigBuilder& b) { b.layer(7)[107] = raw(24); },
            KeyboardErrorType::keymapError,
            "layer(7),index(107): BehaviorRaw(id: 24, reserved: 0, parameter1: 0, parameter2: 0)", false},
        {"layer tap to layer 9", [](ConfigBuilder& b) { b.layer(0)[0] = layerTapTo9; }, KeyboardErrorType::keymapError,
            "layer(0),index(0): BehaviorRaw(id: 9, reserved: 0, parameter1: 9, parameter2: 458756)", false},
        {"bluetooth select of profile 5", [](ConfigBuilder& b) { b.layer(2)[40] = raw(2, 3, 5); },
            KeyboardErrorType::keymapError,
            "layer(2),index(40): BehaviorRaw(id: 2, reserved: 0, parameter1: 3, parameter2: 5)", false},
        {"macro 8 on a key", [](ConfigBuilder& b) { b.layer(1)[1] = raw(10, 8); }, KeyboardErrorType::keymapError,
            "layer(1),index(1): BehaviorRaw(id: 10, reserved: 0, parameter1: 8, parameter2: 0)", false},
        {"seven macros", [](ConfigBuilder& b) { b.macros.pop_back(); }, KeyboardErrorType::keymapError,
            "macro map error.", true},
        {"macros numbered 1 to 8",
            [](ConfigBuilder& b) {
                for (auto& [number, macro] : b.macros) {
                    ++number;
                }
            },
            KeyboardErrorType::keymapError, "macro index error.", true},
        {"tap time 10001 in macro 0", [](ConfigBuilder& b) { b.macro(0) = macroOf({}, 10001); },
            KeyboardErrorType::keymapError, "macro(0) tap time error.", true},
        {"negative tap time", [](ConfigBuilder& b) { b.macro(3) = macroOf({}, -1); }, KeyboardErrorType::keymapError,
            "macro(3) tap time error.", true},
        {"wait time 10001 in macro 2", [](ConfigBuilder& b) { b.macro(2) = macroOf({}, 30, 10001); },
            KeyboardErrorType::keymapError, "macro(2) wait time error.", true},
        {"binding count 2 with 3 bindings",
            [](ConfigBuilder& b) {
                // The declared count of 2 disagrees with the three bindings given, which `macroOf`
                // would never produce.
                b.macro(1) = MacroInfo(MacroConfig(2, 30, 15), {raw(6, keyA), raw(6, keyA), raw(6, keyA)});
            },
            KeyboardErrorType::keymapError, "macro(1) binding count error.", true},
        {"33 macro steps", [](ConfigBuilder& b) { b.macro(4) = macroOf(std::vector<BehaviorRaw>(33, raw(6, keyA))); },
            KeyboardErrorType::keymapError, "macro(4) binding count max error.", true},
        {"layer tap in a macro",
            [](ConfigBuilder& b) { b.macro(5) = macroOf({raw(6, keyA), layerTapInMacro}); },
            KeyboardErrorType::keymapError,
            "macro binfings(1) BehaviorRaw(id: 9, reserved: 0, parameter1: 0, parameter2: 458756)", false},
        {"tap-time step in a macro (not supported by the products)",
            [](ConfigBuilder& b) { b.macro(6) = macroOf({raw(27, 20)}); }, KeyboardErrorType::keymapError,
            "macro binfings(0) BehaviorRaw(id: 27, reserved: 0, parameter1: 20, parameter2: 0)", false},
        {"key press of an unknown usage in a macro",
            [](ConfigBuilder& b) { b.macro(6) = macroOf({raw(6, keyA), raw(6, keyA), raw(6, 0x07FFFF)}); },
            KeyboardErrorType::keymapError,
            "macro binfings(2) BehaviorRaw(id: 6, reserved: 0, parameter1: 524287, parameter2: 0)", false},
        {"idle time 4999", [](ConfigBuilder& b) { b.device = b.device.withIdleTime(4999); },
            KeyboardErrorType::deviceConfigError, "idle time(4999) is less than 5000", false},
        {"idle time 60001", [](ConfigBuilder& b) { b.device = b.device.withIdleTime(60001); },
            KeyboardErrorType::deviceConfigError, "idle time(60001) is greater than 60000", false},
        {"sleep time 299999", [](ConfigBuilder& b) { b.device = b.device.withSleepTime(299999); },
            KeyboardErrorType::deviceConfigError, "sleep time(299999) is less than 300000", false},
        {"sleep time 7200001", [](ConfigBuilder& b) { b.device = b.device.withSleepTime(7200001); },
            KeyboardErrorType::deviceConfigError, "sleep time(7200001) is greater than 7200000", false},
        {"unknown product code", [](ConfigBuilder& b) { b.productCode = 3; }, KeyboardErrorType::unknownKeyboardModel,
            "3", true},
        {"empty configuration's product code", [](ConfigBuilder& b) { b.productCode = -1; },
            KeyboardErrorType::unknownKeyboardModel, "-1", true},
        {"the first fault wins: short layer before bad macro",
            [](ConfigBuilder& b) {
                // Three faults at once. Only the layer fault is reported, so layers are checked
                // before macros, and the keymap before the device settings.
                b.layer(4).pop_back();
                b.macros.pop_back();
                b.device = b.device.withIdleTime(1);
            },
            KeyboardErrorType::keymapError, "layer(4) binding count error.", true},
    };
}

// A call that returns normally is recorded as a failure. Exceptions other than `KeyboardError` are
// not caught and so fail the test.
void expectError(const KorvaneConfig& config, bool strict, const BrokenCase& c)
{
    try {
        verify(config, strict);
        // `ADD_FAILURE` lets the loop go on to the remaining cases.
        ADD_FAILURE() << c.what << ": passed with strict " << strict;
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.type(), c.type) << c.what;
        EXPECT_EQ(error.detailText(), c.detail) << c.what;
    }
}

TEST_F(Verification, BrokenConfigurationsGiveTheirTexts)
{
    for (const BrokenCase& c : brokenCases()) {
        // A fresh builder for each case keeps one case's change from carrying into the next.
        ConfigBuilder builder;
        c.breakIt(builder);
        const KorvaneConfig config = builder.build();
        expectError(config, true, c);
        if (c.alsoWhenLenient) {
            expectError(config, false, c);
        } else {
            // Faults in binding values and device limits are errors only in strict mode; lenient
            // mode accepts them.
            EXPECT_NO_THROW(verify(config, false)) << c.what;
        }
    }
}

TEST_F(Verification, LenientModeWarnsAboutUnsupportedBindingsAndGoesOn)
{
    ConfigBuilder builder;
    builder.layer(3)[5] = stickyKeyA;
    builder.layer(0)[0] = layerTapTo9; // supported type, bad parameter: silently passes
    builder.macro(5) = macroOf({raw(6, keyA), layerTapInMacro});
    // In lenient mode only the two bindings of unsupported types are logged as warnings, in keymap
    // order. Verification still ends with both debug lines.
    verify(builder.build(), false);
    EXPECT_EQ(log.messages(Level::warning),
        (std::vector<std::string>{"Unsupported behavior, layer(3), index(5): sk key:458756, mods:0x0",
            "Unsupported behavior, macro binfings(1): lt 0 key:458756, mods:0x0"}));
    EXPECT_EQ(log.messages(Level::debug),
        (std::vector<std::string>{"Keymap has verified.", "DeviceConfig has verified."}));
}

TEST_F(Verification, LenientDeviceCheckLogsEveryFaultThenVerifies)
{
    log.clear();
    // A lenient device check reports both faults, idle before sleep, and still logs that it
    // verified.
    verify(DeviceConfig(4999, 7200001, true), false);
    EXPECT_EQ(log.lines(), (std::vector<testsupport::LogCapture::Line>{
                               {Level::warning, "idle time(4999) is less than 5000"},
                               {Level::warning, "sleep time(7200001) is greater than 7200000"},
                               {Level::debug, "DeviceConfig has verified."},
                           }));
}

TEST_F(Verification, StrictDeviceCheckStopsAtTheFirstFault)
{
    try {
        // Called without a mode, `verify` throws, so the default is strict. The check stops at the
        // idle time, never reports the sleep time of 1, and logs no debug line.
        verify(DeviceConfig(70000, 1, true));
        FAIL() << "no error";
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.detailText(), "idle time(70000) is greater than 60000");
    }
    EXPECT_TRUE(log.messages(Level::debug).empty());
}

TEST_F(Verification, KeymapAloneIsVerifiedAgainstTheSpec)
{
    ConfigBuilder builder;
    builder.device = DeviceConfig(1, 1, true); // not looked at
    // `verifyKeymap` checks only the keymap, against product 1's spec. It is strict unless `false`
    // is passed.
    const KorvaneSpec& spec = findKeyboardModel(1).profile.spec();
    EXPECT_NO_THROW(spec.verifyKeymap(builder.build().keymap()));
    builder.layer(0)[3] = stickyKeyA;
    EXPECT_THROW(spec.verifyKeymap(builder.build().keymap()), KeyboardError);
    EXPECT_NO_THROW(spec.verifyKeymap(builder.build().keymap(), false));
}

TEST_F(Verification, ModelOfAConfigurationFollowsItsProductCode)
{
    ConfigBuilder builder;
    builder.productCode = 1;
    // The model is chosen by the firmware's product code. A default configuration has product code
    // -1, which matches no model and throws.
    EXPECT_EQ(keyboardModelOf(builder.build()).profile.modelType(), KorvaneModelType::jis);
    EXPECT_THROW(keyboardModelOf(KorvaneConfig()), KeyboardError);
}

} // namespace
} // namespace korvane
