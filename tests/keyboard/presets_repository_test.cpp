/*
 * Checks the bundled keyboard presets end to end: each preset type loads through
 * KorvaneConfigPresetRepository, passes strict verification without warnings, survives a save and
 * reopen through KorvaneConfigFileRepository with scripted dialogs, and holds the expected
 * bindings on its layers. PresetTest is parameterised over allPresetTypes and reads from the
 * default asset location. PresetAssetTest instead points the repository at a temporary root, so
 * tests can write, corrupt or delete asset files. Both fixtures install the log capture in SetUp,
 * so log checks see only the messages of the running test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "files_fixtures.h"
#include "keyboard/files/korvane_config_file_repository.h"
#include "keyboard/presets/korvane_config_preset_repository.h"
#include "model/keyboard_error.h"
#include "model/profile/config_verification.h"
#include "operations_support.h"

using namespace korvane;
using namespace opstest;
using Level = AppLogger::Level;

namespace {

// Bindings are addressed by one flat index over rows of 18 columns: at(2, 1) gives 2 * 18 + 1 =
// 37, and at(5, 13) gives 103, inside the 108 bindings a layer holds in the repository tests.
constexpr int cols = 18;
int at(int row, int col)
{
    return row * cols + col;
}

// Builds the value the expected bindings are compared with: behavior 6 with the given key as the
// third argument and zero in the second and fourth.
BehaviorRaw kp(std::int64_t key)
{
    return BehaviorRaw(6, 0, key, 0);
}

class PresetTest : public ::testing::TestWithParam<PresetType> {
protected:
    void SetUp() override
    {
        ensureKeyboardModels();
        log = &testsupport::LogCapture::install();
    }

    // Waits for the asynchronous load and returns its result. A failed wait is only recorded, so
    // the test still goes on to read the result.
    KorvaneConfig load(PresetType type)
    {
        auto loading = presets.load(type);
        EXPECT_TRUE(waitFor(loading));
        return loading.result();
    }

    // Shared with files, so a test can script in advance the path that the save and open dialogs
    // answer with.
    std::shared_ptr<ScriptedFileDialogs> dialogs = std::make_shared<ScriptedFileDialogs>();
    // Declared before presets, so it is already constructed when it is handed to the preset
    // repository.
    KorvaneConfigFileRepository files{PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), dialogs};
    KorvaneConfigPresetRepository presets{files};
    testsupport::LogCapture* log = nullptr;
};

TEST_P(PresetTest, loadsPassesStrictVerificationAndNeedsNoRepair)
{
    const PresetType type = GetParam();
    const KorvaneConfig config = load(type);
    EXPECT_NO_THROW(verify(config, true));
    // The text after << is built only when the check fails, so front() is called only on a list
    // that is not empty.
    EXPECT_TRUE(log->messages(Level::warning).empty()) << log->messages(Level::warning).front();
    // The log names the preset by its display name and gives the relative asset path, whatever
    // root the repository uses.
    EXPECT_TRUE(log->contains(Level::info, "Loading preset: " + presetDisplayName(type) + " from assets/presets/" + presetFileName(type)));
    EXPECT_TRUE(log->contains(Level::info, "Successfully loaded and verified preset: " + presetDisplayName(type)));

    const bool us = type == PresetType::macosUs || type == PresetType::windowsUs;
    // US presets carry product code 2 and JIS presets product code 1.
    EXPECT_EQ(config.firmware().productCode(), us ? 2 : 1);
    EXPECT_EQ(config.deviceConfig(), DeviceConfig());
    // ASSERT stops the test here, so the loop below never runs over a macro map of the wrong size.
    ASSERT_EQ(config.keymap().macroMap().size(), 8u);
    for (const auto& [number, macro] : config.keymap().macroMap())
        EXPECT_EQ(macro, MacroInfo()) << number;
}

TEST_P(PresetTest, roundTripsThroughSaveAndOpen)
{
    const KorvaneConfig config = load(GetParam());
    QTemporaryDir dir;
    const QString path = dir.filePath("preset.config");
    // The dialog answers are queued before each call, and save and open take their path from them.
    dialogs->answerSave(path);
    auto saving = files.save(config);
    ASSERT_TRUE(waitFor(saving));
    saving.waitForFinished();
    dialogs->answerOpen(path);
    auto opening = files.open();
    ASSERT_TRUE(waitFor(opening));
    // The reopened file must compare equal to the loaded preset, so nothing is lost in writing or
    // parsing.
    EXPECT_EQ(opening.result(), config);
}

TEST_P(PresetTest, theBaseLayerIsQwertyWithTheHostsModifiers)
{
    const PresetType type = GetParam();
    const KorvaneConfig config = load(type);
    // Layer 0's bindings, indexed through at().
    const auto& base = *config.keymap().layerMap().find(0);
    // Between them, the mac and jis flags choose the host-specific keys to check, and the four
    // presets cover every mix of the two.
    const bool mac = type == PresetType::macosJis || type == PresetType::macosUs;
    const bool jis = type == PresetType::macosJis || type == PresetType::windowsJis;
    // Q W E R T and Y U I O P, A and L, Z and M.
    const std::int64_t q = 0x070014, w = 0x07001A, e = 0x070008, r = 0x070015, t = 0x070017;
    EXPECT_EQ(base[at(2, 1)], kp(q));
    EXPECT_EQ(base[at(2, 2)], kp(w));
    EXPECT_EQ(base[at(2, 3)], kp(e));
    EXPECT_EQ(base[at(2, 4)], kp(r));
    EXPECT_EQ(base[at(2, 5)], kp(t));
    EXPECT_EQ(base[at(2, 9)], kp(0x07001C)); // Y
    EXPECT_EQ(base[at(2, 13)], kp(0x070013)); // P
    EXPECT_EQ(base[at(3, 1)], kp(0x070004)); // A
    EXPECT_EQ(base[at(3, 12)], kp(0x07000F)); // L
    EXPECT_EQ(base[at(4, 1)], kp(0x07001D)); // Z
    EXPECT_EQ(base[at(4, 10)], kp(0x070010)); // M
    EXPECT_EQ(base[at(0, 0)], kp(0x070029)); // Esc
    EXPECT_EQ(base[at(0, 1)], kp(0x07003A)); // F1
    // JIS and US layouts put Enter in different places: row 3 column 16 for JIS, column 15 for US.
    if (jis) {
        EXPECT_EQ(base[at(3, 16)], kp(0x070028)); // the tall Enter
        EXPECT_EQ(base[at(1, 15)], kp(0x070089)); // ¥
        EXPECT_EQ(base[at(4, 14)], kp(0x070087)); // ろ
    } else {
        EXPECT_EQ(base[at(3, 15)], kp(0x070028));
        EXPECT_EQ(base[at(2, 16)], kp(0x070031)); // backslash
    }
    const std::int64_t leftGui = 0x0700E3, leftAlt = 0x0700E2;
    // Mac and Windows presets swap the first two bottom-row keys. On Windows, columns 4 and 10 of
    // row 5 are checked only for JIS.
    if (mac) {
        EXPECT_EQ(base[at(5, 1)], kp(leftAlt)); // Option
        EXPECT_EQ(base[at(5, 2)], kp(leftGui)); // Command beside the thumb
        EXPECT_EQ(base[at(5, 4)], kp(0x070091)); // 英数
        EXPECT_EQ(base[at(5, 10)], kp(0x070090)); // かな
    } else {
        EXPECT_EQ(base[at(5, 1)], kp(leftGui)); // Windows key
        EXPECT_EQ(base[at(5, 2)], kp(leftAlt));
        if (jis) {
            EXPECT_EQ(base[at(5, 4)], kp(0x07008B)); // 無変換
            EXPECT_EQ(base[at(5, 10)], kp(0x07008A)); // 変換
        }
    }
    // BehaviorRaw(12, 0, n, 0) is what the comments call mo n. Column 3 reaches layer 1 and column
    // 13 reaches layer 2, and the next test checks both layers.
    EXPECT_EQ(base[at(5, 3)], BehaviorRaw(12, 0, 1, 0)); // mo 1
    EXPECT_EQ(base[at(5, 13)], BehaviorRaw(12, 0, 2, 0)); // mo 2
}

TEST_P(PresetTest, theUpperLayersHoldSymbolsFunctionKeysAndControls)
{
    const PresetType type = GetParam();
    const KorvaneConfig config = load(type);
    const bool mac = type == PresetType::macosJis || type == PresetType::macosUs;
    const auto& symbols = *config.keymap().layerMap().find(1);
    EXPECT_EQ(symbols[at(1, 1)], kp(0x07003A)); // F1 on the number row
    EXPECT_EQ(symbols[at(1, 14)], kp(0x070045)); // F12
    EXPECT_EQ(symbols[at(3, 1)], kp(0x07001E)); // 1 under the home row
    EXPECT_EQ(symbols[at(3, 13)], kp(0x070027)); // 0
    EXPECT_EQ(symbols[at(2, 1)], kp(0x0207001E)); // !
    // BehaviorRaw(23, 0, 0, 0) is the value the comments call falling through. The loop below
    // expects it at row 2 column 1 of every layer from 3 up.
    EXPECT_EQ(symbols[at(5, 0)], BehaviorRaw(23, 0, 0, 0)); // modifiers fall through

    const auto& controls = *config.keymap().layerMap().find(2);
    // BehaviorRaw(2, 0, 3, n) carries the slot n in its fourth argument: column 1 gives slot 0 and
    // column 9 gives slot 4.
    EXPECT_EQ(controls[at(0, 1)], BehaviorRaw(2, 0, 3, 0)); // bt SEL 0
    EXPECT_EQ(controls[at(0, 9)], BehaviorRaw(2, 0, 3, 4)); // bt SEL 4
    EXPECT_EQ(controls[at(0, 13)], BehaviorRaw(15, 0, 1, 0)); // out USB
    EXPECT_EQ(controls[at(0, 14)], BehaviorRaw(15, 0, 2, 0)); // out BLE
    EXPECT_EQ(controls[at(1, 5)], kp(0x0C00CD)); // play / pause
    EXPECT_EQ(controls[at(2, 11)], kp(0x070052)); // up
    // The copy key is the only binding in these two layers that depends on the host.
    EXPECT_EQ(controls[at(4, 3)], kp((mac ? 0x08070006 : 0x01070006))); // copy: Cmd+C or Ctrl+C

    // Positions without a key stay undefined everywhere; empty layers fall through.
    for (const auto& [number, layer] : config.keymap().layerMap()) {
        // at(0, 5) is index 5, and no layer binds it.
        EXPECT_EQ(layer[at(0, 5)], BehaviorRaw()) << number;
        if (number >= 3) {
            EXPECT_EQ(layer[at(2, 1)], BehaviorRaw(23, 0, 0, 0)) << number;
        }
    }
}

// Test names are the toString text with its first 11 characters, "PresetType.", dropped, so
// PresetType.windowsJis runs as windowsJis.
INSTANTIATE_TEST_SUITE_P(All, PresetTest, ::testing::ValuesIn(allPresetTypes),
    [](const auto& info) { return toString(info.param).substr(11); });

// Preset file names put the layout before the host. The asset path prefixes assets/presets/, and
// toString writes the type name, a dot and the value.
TEST(PresetTypes, namesAndLabels)
{
    EXPECT_EQ(presetFileName(PresetType::macosJis), "KORVANE_JIS_MACOS.config");
    EXPECT_EQ(presetDisplayName(PresetType::windowsUs), "Windows US");
    EXPECT_EQ(presetAssetPath(PresetType::macosUs), "assets/presets/KORVANE_US_MACOS.config");
    EXPECT_EQ(toString(PresetType::windowsJis), "PresetType.windowsJis");
}

class PresetAssetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureKeyboardModels();
        log = &testsupport::LogCapture::install();
        // Creates assets/presets under the temporary root, so files written there lie where the
        // repository looks.
        QDir(dir.path()).mkpath("assets/presets");
    }
    QTemporaryDir dir;
    // No dialogs are given, because these tests only load presets and never open a dialog.
    KorvaneConfigFileRepository files{PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), nullptr};
    testsupport::LogCapture* log = nullptr;
};

TEST_F(PresetAssetTest, aMissingAssetIsACancelledFileOperationNamingTheFile)
{
    // The root is the temporary directory with a trailing slash, and no asset is written there, so
    // the preset file is missing.
    KorvaneConfigPresetRepository presets(files, dir.path() + "/");
    auto loading = presets.load(PresetType::macosUs);
    ASSERT_TRUE(waitFor(loading));
    try {
        loading.result();
        ADD_FAILURE();
    } catch (const KeyboardError& error) {
        // A missing asset reports a cancelled file operation whose detail names only the file. The
        // error log gives the relative asset path.
        EXPECT_EQ(error.type(), KeyboardErrorType::fileOperaronCancelled);
        EXPECT_EQ(error.detailText(), "Preset file not found: KORVANE_US_MACOS.config");
    }
    EXPECT_TRUE(log->contains(Level::error, "Failed to load preset asset: assets/presets/KORVANE_US_MACOS.config"));
}

TEST_F(PresetAssetTest, aNewerToolVersionStillLoadsAndAParseFailurePassesThrough)
{
    // Written with tool version 99.0.0, which is above the 1.0.0 the file repository was built
    // with.
    writeBytes(dir.filePath("assets/presets/KORVANE_JIS_MACOS.config"),
        QByteArray::fromStdString(fileText(validConfig(1), "99.0.0")));
    // Not valid JSON, so parsing fails.
    writeBytes(dir.filePath("assets/presets/KORVANE_US_MACOS.config"), "{not json");
    KorvaneConfigPresetRepository presets(files, dir.path() + "/");
    auto newer = presets.load(PresetType::macosJis);
    ASSERT_TRUE(waitFor(newer));
    // The newer version stamp does not stop the load, and the configuration comes back unchanged.
    EXPECT_EQ(newer.result(), validConfig(1));

    auto broken = presets.load(PresetType::macosUs);
    ASSERT_TRUE(waitFor(broken));
    try {
        broken.result();
        ADD_FAILURE();
    } catch (const KeyboardError& error) {
        // A parse failure keeps its own error type and is not turned into a cancelled operation.
        EXPECT_EQ(error.type(), KeyboardErrorType::jsonParseError);
    }
    EXPECT_TRUE(log->contains(Level::error, "Failed to load preset: assets/presets/KORVANE_US_MACOS.config"));
}

TEST_F(PresetAssetTest, theAssetTextIsReadOnceAndCached)
{
    const QString path = dir.filePath("assets/presets/KORVANE_US_WINDOWS.config");
    writeBytes(path, QByteArray::fromStdString(fileText(validConfig(2))));
    KorvaneConfigPresetRepository presets(files, dir.path() + "/");
    auto first = presets.load(PresetType::windowsUs);
    ASSERT_TRUE(waitFor(first));
    // The file is deleted after the first load, so the second load can succeed only from text kept
    // from the first read.
    QFile::remove(path);
    auto second = presets.load(PresetType::windowsUs);
    ASSERT_TRUE(waitFor(second));
    EXPECT_EQ(first.result(), second.result());
}

} // namespace
