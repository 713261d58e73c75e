/*
 * Feeds the configuration file repository a table of broken or odd files through the same scripted
 * open dialog a user would use, and checks which kind of failure each one ends in, or that it
 * opens. Each row builds its bytes lazily from the valid fixture text, mostly by one textual
 * substitution, and outcomeOf maps the thrown exception onto the Outcome enum. Separate tests
 * cover a sparse one-gigabyte file, the size limit on the text-parsing path, and the detail text
 * of a parse failure.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "files_fixtures.h"
#include "keyboard/files/file_system_error.h"
#include "keyboard/files/korvane_config_file_repository.h"
#include "model/json_read_error.h"
#include "model/keyboard_error.h"
#include "operations_support.h"

using namespace korvane;
using namespace opstest;

namespace {

// What opening a file ends in.
enum class Outcome { opens,
    // Outcomes map from the KeyboardError type or the exception class; typeFailure is a
    // JsonTypeMismatchError.
    jsonParseError,
    typeFailure,
    fileVersionError,
    unknownKeyboardModel,
    keymapError,
    fileSystemError };

std::string validText()
{
    return fileText(validConfig());
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Replaces only the first occurrence. A pattern that is not found records a non-fatal failure
    // and leaves the text unchanged, so a stale pattern cannot pass quietly as a test of valid
    // text.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct Malformed {
    // The row name is used as the gtest parameter name, so it has to be a unique identifier.
    const char* name;
    // Built only when the test runs, so the large files are not all held in memory while the table
    // is set up.
    std::function<QByteArray()> bytes;
    Outcome outcome;
};

QByteArray text(const std::string& value)
{
    return QByteArray::fromStdString(value);
}

// {"toolVersion":"1.0.0","config":{"x":{"0":0,...}}} with `count` keys in the unknown "x".
std::string keyFile(int count)
{
    std::string text = "{\"toolVersion\":\"1.0.0\",\"config\":{\"x\":{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    return text + "}}}";
}

// "x0":0,"x1":0,... : keys no reader knows, to put in front of an object's own.
std::string unknownKeys(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\"x" + std::to_string(i) + "\":0,";
    return text;
}

int keysUnderTheLimit()
{
    // Starts at 100000 and grows in steps of 1000 while the next step still fits within
    // maxFileBytes. The result is the largest such count whose key file is not past the limit.
    int count = 100000;
    while (keyFile(count + 1000).size() <= KorvaneConfigFileRepository::maxFileBytes)
        count += 1000;
    return count;
}

std::vector<Malformed> malformedFiles()
{
    return {
        {"emptyFile", [] { return QByteArray(); }, Outcome::jsonParseError},
        {"notJson", [] { return text("toolVersion=1.0.0"); }, Outcome::jsonParseError},
        {"truncated", [] { return text(validText().substr(0, 5000)); }, Outcome::jsonParseError},
        {"trailingGarbage", [] { return text(validText() + "}"); }, Outcome::jsonParseError},
        {"binaryGarbage",
            [] {
                QByteArray bytes;
                for (int i = 0; i < 4096; ++i)
                    bytes.append(char((i * 131 + 7) % 256));
                return bytes;
            },
            Outcome::fileSystemError},
        {"controlCharacters", [] { return QByteArray("\x01\x02\x03\x04", 4); }, Outcome::jsonParseError},
        {"jsonList", [] { return text("[" + validText() + "]"); }, Outcome::typeFailure},
        {"jsonNumber", [] { return text("42"); }, Outcome::typeFailure},
        {"missingToolVersion", [] { return text(replaced(validText(), "\"toolVersion\":\"1.0.0\",", "")); },
            Outcome::typeFailure},
        {"numericToolVersion", [] { return text(replaced(validText(), "\"1.0.0\"", "100")); }, Outcome::typeFailure},
        {"missingConfig", [] { return text("{\"toolVersion\":\"1.0.0\"}"); }, Outcome::typeFailure},
        {"configIsAList", [] { return text("{\"toolVersion\":\"1.0.0\",\"config\":[]}"); }, Outcome::typeFailure},
        {"idleTimeAsText", [] { return text(replaced(validText(), "\"idleTime\":10000", "\"idleTime\":\"10000\"")); },
            Outcome::typeFailure},
        {"layerKeyNotANumber", [] { return text(replaced(validText(), "\"layerMap\":{\"0\":", "\"layerMap\":{\"x\":")); },
            Outcome::jsonParseError},
        {"macroWithoutBindings",
            [] {
                // The pattern must match the fixture's compact text for macro 0 exactly, because
                // it has no steps; replaced flags any drift.
                return text(replaced(validText(), "\"0\":{\"config\":{\"bindingsCount\":0,\"defaultTapMs\":30,\"defaultWaitMs\":15},\"bindings\":[]}",
                    "\"0\":{\"config\":{}}"));
            },
            Outcome::typeFailure},
        {"newerTool", [] { return text(fileText(validConfig(), "1.0.1")); }, Outcome::fileVersionError},
        {"unknownProductCode", [] { return text(replaced(validText(), "\"productCode\":2", "\"productCode\":3")); },
            Outcome::unknownKeyboardModel},
        {"numberBeyondDouble",
            [] { return text(replaced(validText(), "\"productCode\":2", "\"productCode\":1e400")); },
            Outcome::jsonParseError},
        {"hugeProductCode",
            [] { return text(replaced(validText(), "\"productCode\":2", "\"productCode\":1e300")); },
            Outcome::unknownKeyboardModel},
        {"hugeIdleTime", [] { return text(replaced(validText(), "\"idleTime\":10000", "\"idleTime\":-1e300")); },
            Outcome::opens},
        {"productCodeBeyond64Bits",
            [] { return text(replaced(validText(), "\"productCode\":2", "\"productCode\":18446744073709551617")); },
            Outcome::unknownKeyboardModel},
        {"emptyKeymap", [] { return text(fileText(validConfig().withKeymap(Keymap()))); }, Outcome::keymapError},
        // Refused before anything recursive can touch it.
        {"deepNesting", [] { return QByteArray(100000, '[') + QByteArray(100000, ']'); }, Outcome::jsonParseError},
        {"deepUnknownValue", [] { return text(replaced(validText(), "{\"toolVersion\"", "{\"x\":" + std::string(100, '[') + std::string(100, ']') + ",\"toolVersion\"")); },
            Outcome::jsonParseError},
        // Read whole (about 1 MB), and only then found to name no keyboard.
        {"hundredThousandKeys", [] { return text(keyFile(100000)); }, Outcome::unknownKeyboardModel},
        {"keysUpToTheLimit", [] { return text(keyFile(keysUnderTheLimit())); }, Outcome::unknownKeyboardModel},
        // Only the layer and macro maps have a bound on their entries; other objects only the size limit.
        {"manyUnknownKeysInKnownObjects",
            [] {
                std::string file = validText();
                // Puts 20000 unknown keys in front of the firmware, the device settings and macro
                // 0's config. The three objects still open because only the size limit bounds
                // them.
                for (const char* object : {"\"firmware\":{", "\"deviceConfig\":{", "\"0\":{\"config\":{"})
                    file = replaced(file, object, object + unknownKeys(20000));
                return text(file);
            },
            Outcome::opens},
        // Past the size limit: refused unparsed.
        {"keysPastTheLimit", [] { return text(keyFile(keysUnderTheLimit() + 20000)); }, Outcome::jsonParseError},
        {"moreLayersThanTheWireNumbers",
            [] {
                std::string layers;
                // 257 empty layers, with keys 0 to 256, go in front of the real ones; per the row
                // name, this is more than the wire numbers can hold.
                for (int i = 0; i < 257; ++i)
                    layers += (i ? ",\"" : "\"") + std::to_string(i) + "\":[]";
                return text(replaced(validText(), "\"layerMap\":{", "\"layerMap\":{" + layers + ","));
            },
            Outcome::jsonParseError},
    };
}

Outcome outcomeOf(std::exception_ptr error)
{
    try {
        // Exceptions outside these three catches, and KeyboardError types not listed, are rethrown
        // and fail the test instead of being mapped.
        std::rethrow_exception(error);
    } catch (const KeyboardError& keyboardError) {
        switch (keyboardError.type()) {
        case KeyboardErrorType::jsonParseError:
            return Outcome::jsonParseError;
        case KeyboardErrorType::fileVersionError:
            return Outcome::fileVersionError;
        case KeyboardErrorType::unknownKeyboardModel:
            return Outcome::unknownKeyboardModel;
        case KeyboardErrorType::keymapError:
            return Outcome::keymapError;
        default:
            throw;
        }
    } catch (const JsonTypeMismatchError&) {
        return Outcome::typeFailure;
    } catch (const FileSystemError&) {
        return Outcome::fileSystemError;
    }
}

// Opens the file as the user does, through the open dialog; the failure, or none and the configuration.
std::exception_ptr openThroughTheDialog(const QString& path, KorvaneConfig& opened)
{
    // Each call gets a fresh dialog stub scripted with one open answer, so the repository shows
    // the real open path.
    auto dialogs = std::make_shared<ScriptedFileDialogs>();
    dialogs->answerOpen(path);
    KorvaneConfigFileRepository files(PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), dialogs);
    auto future = files.open();
    EXPECT_TRUE(waitFor(future));
    try {
        // result() rethrows the failure stored in the future; it is caught here and handed back so
        // the caller can classify it.
        opened = future.result();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

class MalformedFileTest : public ::testing::TestWithParam<Malformed> {
protected:
    void SetUp() override
    {
        // Product codes are only recognised once the model list is filled; without it, rows meant
        // to open would end in unknownKeyboardModel.
        ensureKeyboardModels();
        testsupport::LogCapture::install();
    }
};

TEST_P(MalformedFileTest, endsInItsErrorAndNeverCrashes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.config");
    // The bytes go into a fresh temporary directory per row, so one row's file never reaches
    // another.
    writeBytes(path, GetParam().bytes());
    KorvaneConfig config;
    // A row that fails must match its expected outcome; a row that opens must have been listed as
    // opens.
    if (const std::exception_ptr failure = openThroughTheDialog(path, config)) {
        EXPECT_EQ(outcomeOf(failure), GetParam().outcome);
        return;
    }
    EXPECT_EQ(GetParam().outcome, Outcome::opens) << "the file opened";
    // What opens has been repaired into the ranges the keyboard takes.
    EXPECT_GE(config.deviceConfig().idleTime(), 5000);
}

// Names each instance after its row, so a failure report names the broken file.
INSTANTIATE_TEST_SUITE_P(Table, MalformedFileTest, ::testing::ValuesIn(malformedFiles()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OversizedFile, isRefusedUnreadWithItsSize)
{
    ensureKeyboardModels();
    testsupport::LogCapture::install();
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.config");
    {
        // Sparse: 1 GB on paper, nothing on the disk; reading it whole would take a gigabyte.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 1 << 30 is 1073741824 bytes, the size the detail text must report.
        ASSERT_TRUE(file.resize(qint64(1) << 30));
    }
    KorvaneConfig config;
    const std::exception_ptr failure = openThroughTheDialog(path, config);
    ASSERT_TRUE(failure) << "a 1 GB file opened";
    try {
        std::rethrow_exception(failure);
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.type(), KeyboardErrorType::jsonParseError);
        EXPECT_NE(error.detailText().find("1073741824 bytes, more than the 1048576"), std::string::npos)
            << error.detailText();
    }
    // The presets' path refuses the same text size.
    const KorvaneConfigFileRepository files(PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), nullptr);
    try {
        // One byte past maxFileBytes, with the version check off (false), must still be refused as
        // a parse error.
        files.parse(std::string(KorvaneConfigFileRepository::maxFileBytes + 1, ' '), false);
        ADD_FAILURE() << "oversized text parsed";
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.type(), KeyboardErrorType::jsonParseError);
    }
}

TEST(MalformedFileDetail, aParseFailureCarriesTheReadersMessage)
{
    ensureKeyboardModels();
    KorvaneConfigFileRepository files(PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), nullptr);
    try {
        // The same substitution as the layerKeyNotANumber row; here the check is that the detail
        // text quotes the offending key "x".
        files.parse(replaced(validText(), "\"layerMap\":{\"0\":", "\"layerMap\":{\"x\":"));
        ADD_FAILURE();
    } catch (const KeyboardError& error) {
        EXPECT_NE(error.detailText().find("\"x\""), std::string::npos) << error.detailText();
    }
}

} // namespace
