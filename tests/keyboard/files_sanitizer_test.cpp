/*
 * Tests the repository's sanitize step. Each test builds a valid configuration and plants one bad
 * binding, macro step, device time or product code. It then checks that sanitize returns the valid
 * configuration with only that spot repaired, and that it logs one warning per repair plus a
 * summary line for the keymap. The two helpers at file scope rebuild a configuration with a single
 * layer binding or a single macro's steps swapped. A test can then compare the sanitized result
 * with the expected one by plain equality.
 */
#include <gtest/gtest.h>

#include "files_fixtures.h"
#include "keyboard/files/korvane_config_file_repository.h"
#include "model/keyboard_error.h"
#include "operations_support.h"

using namespace korvane;
using namespace opstest;
using Level = AppLogger::Level;

namespace {

// Rebuilds the whole layer map, copying each layer's bindings and overwriting entry index of the
// matching layer only, so the given configuration is left as it was. If no layer has that number
// the result equals the input. index must lie inside that layer's bindings, since operator[] does
// not check it.
KorvaneConfig withLayerBinding(const KorvaneConfig& config, std::int64_t layer, std::size_t index, BehaviorRaw raw)
{
    std::vector<LayerMap::Entry> layers;
    for (const auto& [number, bindings] : config.keymap().layerMap()) {
        auto copy = bindings;
        if (number == layer)
            copy[index] = raw;
        layers.emplace_back(number, copy);
    }
    return config.withKeymap(config.keymap().withLayerMap(LayerMap(std::move(layers))));
}

// Swaps the steps of the macro with the given number and gives it a new MacroConfig whose first
// value is the step count, with the other two values fixed. Every other macro is copied as it is.
KorvaneConfig withMacroSteps(const KorvaneConfig& config, std::int64_t macro, std::vector<BehaviorRaw> steps)
{
    std::vector<MacroMap::Entry> macros;
    for (const auto& [number, info] : config.keymap().macroMap())
        macros.emplace_back(number, number == macro ? MacroInfo(MacroConfig(std::int64_t(steps.size()), 30, 15), steps) : info);
    return config.withKeymap(config.keymap().withMacroMap(MacroMap(std::move(macros))));
}

class SanitizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureKeyboardModels();
        // Tests read the logged warnings through this pointer, by level.
        log = &testsupport::LogCapture::install();
    }
    testsupport::LogCapture* log = nullptr;
};

TEST_F(SanitizerTest, aCleanConfigurationPassesUnchangedAndSilently)
{
    // A valid configuration must come back equal and produce no warning at all, not even the
    // summary line.
    EXPECT_EQ(KorvaneConfigFileRepository::sanitize(validConfig()), validConfig());
    EXPECT_TRUE(log->messages(Level::warning).empty());
}

struct LayerRepair {
    const char* name;
    BehaviorRaw binding;
    std::vector<std::string> warnings;
};

class LayerRepairTest : public SanitizerTest, public ::testing::WithParamInterface<LayerRepair> { };

TEST_P(LayerRepairTest, replacesTheBindingByUndefinedAndSaysWhy)
{
    const auto& c = GetParam();
    // Layer 3, index 40 is the only damaged spot. The expected result is the same configuration
    // with an empty BehaviorRaw there, which the warnings call UndefinedBehavior.
    const KorvaneConfig broken = withLayerBinding(validConfig(), 3, 40, c.binding);
    const KorvaneConfig fixed = KorvaneConfigFileRepository::sanitize(broken);
    EXPECT_EQ(fixed, withLayerBinding(validConfig(), 3, 40, BehaviorRaw()));
    std::vector<std::string> expected = c.warnings;
    // Any repair of the keymap ends with this summary warning, logged after the per-binding ones.
    expected.push_back("Keymap has fixed.");
    EXPECT_EQ(log->messages(Level::warning), expected);
}

// Each case is a binding the sanitizer must reject. stickyLayer9 fails both checks and so gets two
// warnings: unsupported first, then parameter error.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerRepairTest,
    ::testing::Values(
        LayerRepair{"stickyKey", BehaviorRaw(19, 0, 0x070004, 0),
            {"Replace unsupported behavior to UndefinedBehavior, layer(3), index(40): sk key:458756, mods:0x0"}},
        LayerRepair{"layerTapToLayer9", BehaviorRaw(9, 0, 9, 0x070004),
            {"Replace behavior with parameter error to UndefinedBehavior, layer(3), index(40): lt 9 key:458756, "
             "mods:0x0"}},
        LayerRepair{"stickyLayer9", BehaviorRaw(20, 0, 9, 0),
            {"Replace unsupported behavior to UndefinedBehavior, layer(3), index(40): sl 9",
                "Replace behavior with parameter error to UndefinedBehavior, layer(3), index(40): sl 9"}},
        LayerRepair{"macroTapOnALayer", BehaviorRaw(24, 0, 0, 0),
            {"Replace unsupported behavior to UndefinedBehavior, layer(3), index(40): macro_tap"}},
        LayerRepair{"unknownKeyUsage", BehaviorRaw(6, 0, 0x0700FF, 0),
            {"Replace behavior with parameter error to UndefinedBehavior, layer(3), index(40): kp key:0, "
             "mods:0x0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SanitizerTest, macroStepsAreCheckedAgainstTheMacroList)
{
    // Only the middle step is of a kind the sanitizer refuses inside a macro; the first and third
    // are plain key presses and stay as they are.
    const std::vector<BehaviorRaw> steps{BehaviorRaw(6, 0, 0x070004, 0), BehaviorRaw(9, 0, 1, 0x070004),
        BehaviorRaw(6, 0, 0x070005, 0)};
    const KorvaneConfig fixed = KorvaneConfigFileRepository::sanitize(withMacroSteps(validConfig(), 5, steps));
    // The step is replaced in place; the macro's settings stay as read.
    EXPECT_EQ(fixed, withMacroSteps(validConfig(), 5, {steps[0], BehaviorRaw(), steps[2]}));
    EXPECT_EQ(log->messages(Level::warning),
        (std::vector<std::string>{
            "Replace unsupported behavior to UndefinedBehavior, macro(5), index(1): lt 1 key:458756, mods:0x0",
            "Keymap has fixed."}));
}

struct TimeRepair {
    std::int64_t idle, sleep;
    std::int64_t fixedIdle, fixedSleep;
};

class DeviceRepairTest : public SanitizerTest, public ::testing::WithParamInterface<TimeRepair> { };

TEST_P(DeviceRepairTest, clampsTimesIntoTheirRanges)
{
    const auto& c = GetParam();
    // Product code 2 is accepted, so only the two times can change.
    const KorvaneConfig fixed = KorvaneConfigFileRepository::sanitize(validConfig(2, c.idle, c.sleep));
    EXPECT_EQ(fixed.deviceConfig(), DeviceConfig(c.fixedIdle, c.fixedSleep, true));
    // Only a change logs anything, and then exactly one warning showing the before and after forms
    // from DeviceConfig::toString.
    const bool changed = c.idle != c.fixedIdle || c.sleep != c.fixedSleep;
    if (changed) {
        EXPECT_EQ(log->messages(Level::warning),
            std::vector<std::string>{"DeviceConfig has fixed: " + DeviceConfig(c.idle, c.sleep, true).toString() + " -> " + DeviceConfig(c.fixedIdle, c.fixedSleep, true).toString()});
    } else {
        EXPECT_TRUE(log->messages(Level::warning).empty());
    }
}

// The cases bound idle to 5000..60000 and sleep to 300000..7200000, both inclusive. For example,
// 1000 rises to 5000 and 60001 falls to 60000. The last case, -5 and INT64_MAX, lands on both
// bounds, while values already on a bound log nothing.
INSTANTIATE_TEST_SUITE_P(Table, DeviceRepairTest,
    ::testing::Values(TimeRepair{1000, 600000, 5000, 600000},
        TimeRepair{60001, 600000, 60000, 600000},
        TimeRepair{5000, 7200000, 5000, 7200000},
        TimeRepair{10000, 299999, 10000, 300000},
        TimeRepair{10000, 7200001, 10000, 7200000},
        TimeRepair{-5, INT64_MAX, 5000, 7200000}));

TEST_F(SanitizerTest, anUnknownProductCodeIsRejected)
{
    try {
        // An unknown product code is not repaired: sanitize throws, and the error's detail text
        // carries the rejected code.
        KorvaneConfigFileRepository::sanitize(validConfig(3));
        ADD_FAILURE() << "product code 3 was accepted";
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.type(), KeyboardErrorType::unknownKeyboardModel);
        EXPECT_EQ(error.detailText(), "3");
    }
}

TEST_F(SanitizerTest, parsingSanitisesAndStillWarnsAboutIncompleteKeymaps)
{
    auto files = KorvaneConfigFileRepository(PackageInfoUtility(PackageInfo{"t", "1.0.0", ""}), nullptr);
    const KorvaneConfig broken = withLayerBinding(validConfig(), 0, 5, BehaviorRaw(19, 0, 0x070004, 0));
    // parse runs sanitize on what it read, so the planted binding at layer 0, index 5 comes back
    // empty.
    EXPECT_EQ(files.parse(fileText(broken)), withLayerBinding(validConfig(), 0, 5, BehaviorRaw()));
    EXPECT_TRUE(log->contains(Level::warning, "Keymap has fixed."));
    // Structural faults are not the sanitiser's to repair; the non-strict verification names them.
    const KorvaneConfig sevenLayers = validConfig().withKeymap(Keymap());
    // An empty keymap gets through sanitizing and is then refused as a keymap error.
    try {
        files.parse(fileText(sevenLayers));
        ADD_FAILURE() << "an empty keymap was accepted";
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.type(), KeyboardErrorType::keymapError);
    }
}

} // namespace
