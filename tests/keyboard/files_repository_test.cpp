/*
 * Exercises the configuration file repository end to end: saving through a scripted save dialog,
 * opening through a scripted open dialog, the compact encoded envelope, suggested file names,
 * cancellation, strict verification before saving, failed and interrupted saves, unreadable files
 * and the tool-version check. Each test builds a repository from the fixture's dialog stub, an
 * optional save-file factory and a fixed clock, then drives its futures to completion with
 * failureOf. kindOf reduces a failure to its KeyboardErrorType, and the log capture installed in
 * SetUp lets tests assert on info lines.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include <nlohmann/json.hpp>

#include "files_fixtures.h"
#include "keyboard/files/file_system_error.h"
#include "keyboard/files/korvane_config_file_repository.h"
#include "model/json_read_error.h"
#include "model/keyboard_error.h"
#include "operations_support.h"

using namespace korvane;
using namespace opstest;
using Level = AppLogger::Level;

namespace {

// A save file whose disk is full from the first byte on.
class FullDiskSaveFile : public QFile {
public:
    using QFile::QFile;

protected:
    // Every write fails with -1 and a disk-full error string, so the save fails on the first
    // write.
    qint64 writeData(const char*, qint64) override
    {
        setErrorString("No space left on device");
        return -1;
    }
};

class ConfigFileRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureKeyboardModels();
        log = &testsupport::LogCapture::install();
    }

    // The clock argument always returns one fixed moment, so suggested names do not depend on when
    // the test runs.
    KorvaneConfigFileRepository repository(const std::string& appVersion = "1.2.0", SaveFileFactory factory = {})
    {
        return KorvaneConfigFileRepository(PackageInfoUtility(PackageInfo{"Korvane Tool", appVersion, "5"}), dialogs,
            std::move(factory),
            [] { return QDateTime(QDate(2024, 5, 1), QTime(12, 30, 45)); });
    }

    // Runs the future to its end and gives its failure, or null when it succeeded.
    template <class T>
    std::exception_ptr failureOf(QFuture<T> future)
    {
        EXPECT_TRUE(waitFor(future));
        try {
            // For a void future only waitForFinished can rethrow the stored failure; for a typed
            // one result() does.
            if constexpr (std::is_void_v<T>)
                future.waitForFinished();
            else
                future.result();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    static KeyboardErrorType kindOf(std::exception_ptr error)
    {
        try {
            // A failure that is not a KeyboardError escapes this helper and fails the calling
            // test.
            std::rethrow_exception(error);
        } catch (const KeyboardError& keyboardError) {
            return keyboardError.type();
        }
    }

    QTemporaryDir dir;
    // Shared by the fixture and every repository it builds; each queued answer is used by the next
    // dialog shown.
    std::shared_ptr<ScriptedFileDialogs> dialogs = std::make_shared<ScriptedFileDialogs>();
    testsupport::LogCapture* log = nullptr;
};

TEST_F(ConfigFileRepositoryTest, saveThenOpenGivesAnEqualConfiguration)
{
    auto files = repository();
    const QString path = dir.filePath("backup.config");
    dialogs->answerSave(path);
    ASSERT_EQ(failureOf(files.save(validConfig())), nullptr);
    EXPECT_TRUE(log->contains(Level::info, "Save to " + path.toStdString()));

    dialogs->answerOpen(path);
    auto opened = files.open();
    ASSERT_EQ(failureOf(opened), nullptr);
    EXPECT_EQ(opened.result(), validConfig());
    EXPECT_TRUE(log->contains(Level::info, "Load file name is backup.config"));
    // The file-type filter the open dialog received is recorded on the stub.
    EXPECT_EQ(dialogs->lastType.extensions, QStringList{"config"});
    EXPECT_EQ(dialogs->lastType.mimeTypes, QStringList{"application/json"});
    EXPECT_EQ(dialogs->lastType.label, "Korvane Configuration File");
}

TEST_F(ConfigFileRepositoryTest, theFileIsTheCompactEnvelopeWithTheToolVersion)
{
    auto files = repository("1.2.0");
    const QByteArray bytes = files.encode(validConfig());
    EXPECT_TRUE(bytes.startsWith("{\"toolVersion\":\"1.2.0\",\"config\":{\"firmware\":{\"productCode\":2,"));
    EXPECT_FALSE(bytes.contains(' '));
    EXPECT_FALSE(bytes.contains('\n'));
    // Every byte must be in 0x20..0x7F, so the file is plain printable ASCII with no escapes
    // passed through raw.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80;
    }));
}

TEST_F(ConfigFileRepositoryTest, theSuggestedNameIsTheModelAndTheTimeWithoutExtension)
{
    const QDateTime at(QDate(2024, 5, 1), QTime(12, 30, 45));
    EXPECT_EQ(KorvaneConfigFileRepository::suggestedFileName(validConfig(2), at), "KORVANE_US_2024-05-01_12-30-45");
    EXPECT_EQ(KorvaneConfigFileRepository::suggestedFileName(validConfig(1), at), "KORVANE_JIS_2024-05-01_12-30-45");
    // Product code 7 gives an empty model part, so the name starts with the underscore.
    EXPECT_EQ(KorvaneConfigFileRepository::suggestedFileName(validConfig(7), at), "_2024-05-01_12-30-45");

    auto files = repository();
    dialogs->answerSave(dir.filePath("x.config"));
    ASSERT_EQ(failureOf(files.save(validConfig(1))), nullptr);
    EXPECT_EQ(dialogs->lastSuggestedName, "KORVANE_JIS_2024-05-01_12-30-45");
}

TEST_F(ConfigFileRepositoryTest, closedDialogsCancelTheOperation)
{
    auto files = repository();
    dialogs->answerSave(std::nullopt);
    EXPECT_EQ(kindOf(failureOf(files.save(validConfig()))), KeyboardErrorType::fileOperaronCancelled);
    dialogs->answerOpen(std::nullopt);
    EXPECT_EQ(kindOf(failureOf(files.open())), KeyboardErrorType::fileOperaronCancelled);
    // Neither cancelled operation wrote a file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ConfigFileRepositoryTest, aConfigurationFailingStrictVerificationIsNotSavedAndNoDialogShows)
{
    auto files = repository();
    auto tooShortIdle = validConfig(2, 4999);
    // 4999 is one below the smallest idle time accepted; verification rejects it before any dialog
    // appears, as the count of 0 below confirms.
    EXPECT_EQ(kindOf(failureOf(files.save(tooShortIdle))), KeyboardErrorType::deviceConfigError);
    auto badKeymap = validConfig().withKeymap(Keymap());
    EXPECT_EQ(kindOf(failureOf(files.save(badKeymap))), KeyboardErrorType::keymapError);
    EXPECT_EQ(dialogs->saveDialogsShown, 0);
}

TEST_F(ConfigFileRepositoryTest, aFailedSaveLeavesThePreviousFileByteForByte)
{
    const QString path = dir.filePath("backup.config");
    const QByteArray previous = QByteArray::fromStdString(fileText(validConfig(1), "1.0.0"));
    writeBytes(path, previous);
    // The factory makes every save write into a FullDiskSaveFile instead of a real file.
    auto files = repository("1.2.0", [](const QString& target) { return std::make_unique<FullDiskSaveFile>(target); });
    dialogs->answerSave(path);
    std::exception_ptr failure = failureOf(files.save(validConfig(2)));
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), FileSystemError);
    EXPECT_EQ(readBytes(path), previous);
    // Hidden files are listed too, so a temporary file left by the failed save would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"backup.config"});
    // The "Save to" info line is logged only when a save succeeds.
    EXPECT_FALSE(log->containsPrefix(Level::info, "Save to "));
}

TEST_F(ConfigFileRepositoryTest, theNextSaveOfAFileRemovesWhatAnInterruptedSaveOfItLeftAndNothingElse)
{
    const QString path = dir.filePath("backup.config");
    writeBytes(path, QByteArray::fromStdString(fileText(validConfig(1), "1.0.0")));
    // What a save of a process long gone left between writing its temporary file and renaming it,
    // and the user's own copy beside it.
    const QString leftover = dir.filePath(".backup.config.korvane-save-2147483647-xyzabc12");
    writeBytes(leftover, QByteArray::fromStdString(fileText(validConfig(2), "1.0.0")));
    const QByteArray copy = QByteArray::fromStdString(fileText(validConfig(3), "1.0.0"));
    writeBytes(dir.filePath("backup.config.backup"), copy);
    auto files = repository();
    dialogs->answerSave(path);
    ASSERT_EQ(failureOf(files.save(validConfig(2))), nullptr);
    // The leftover is gone, while the user's copy, whose name also starts with the target's name,
    // is kept and stays byte for byte the same.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList{"backup.config", "backup.config.backup"}));
    EXPECT_EQ(readBytes(dir.filePath("backup.config.backup")), copy);
    EXPECT_TRUE(log->contains(Level::info, "Removed the leftover of an interrupted save: " + leftover.toStdString()));
}

TEST_F(ConfigFileRepositoryTest, anUnreadableChosenFileIsAClearErrorNotACrash)
{
    auto files = repository();
    dialogs->answerOpen(dir.filePath("gone.config"));
    std::exception_ptr failure = failureOf(files.open());
    ASSERT_NE(failure, nullptr);
    try {
        std::rethrow_exception(failure);
    } catch (const FileSystemError& error) {
        // The error message names the chosen file.
        EXPECT_NE(std::string(error.what()).find("gone.config"), std::string::npos) << error.what();
    }
}

TEST_F(ConfigFileRepositoryTest, openingTheSameFileTwiceGivesEqualConfigurations)
{
    auto files = repository();
    const QString path = dir.filePath("twice.config");
    writeBytes(path, QByteArray::fromStdString(fileText(validConfig(1))));
    // Two answers are queued, one for each open call, in order.
    dialogs->answerOpen(path);
    dialogs->answerOpen(path);
    auto first = files.open();
    ASSERT_TRUE(waitFor(first));
    auto second = files.open();
    ASSERT_TRUE(waitFor(second));
    EXPECT_EQ(first.result(), second.result());
    EXPECT_EQ(first.result(), validConfig(1));
}

struct VersionCase {
    const char* appVersion;
    const char* fileVersion;
    bool opens;
};

class VersionCheckTest : public ConfigFileRepositoryTest, public ::testing::WithParamInterface<VersionCase> { };

TEST_P(VersionCheckTest, opensFilesOfTheSameOrAnOlderToolOnly)
{
    const auto& c = GetParam();
    auto files = repository(c.appVersion);
    const std::string text = fileText(validConfig(), c.fileVersion);
    if (c.opens) {
        // With the default check, matching or older file versions parse to the fixture.
        EXPECT_EQ(files.parse(text), validConfig());
        // Presets skip the check.
    } else {
        try {
            files.parse(text);
            ADD_FAILURE() << c.fileVersion << " opened in " << c.appVersion;
        } catch (const KeyboardError& error) {
            EXPECT_EQ(error.type(), KeyboardErrorType::fileVersionError);
            EXPECT_EQ(error.detailText(), std::string("unexpected version: ") + c.fileVersion + ".");
        }
    }
    // With the check off (false), every row parses, whatever its file version.
    EXPECT_EQ(files.parse(text, false), validConfig());
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionCheckTest,
    ::testing::Values(VersionCase{"1.2.0", "1.2.0", true}, VersionCase{"1.3.0", "1.2.0", true},
        VersionCase{"1.1.9", "1.2.0", false}, VersionCase{"2.0.0", "1.255.255", true},
        VersionCase{"1.2.0", "1.2", false}, VersionCase{"9.9.9", "1.256.0", false},
        VersionCase{"9.9.9", "", false}, VersionCase{"9.9.9", "one.two.three", false},
        VersionCase{"1.2", "0.0.0", true}, VersionCase{"1.2", "0.0.1", false},
        VersionCase{"1.2.0", " 1.2.0", true}));

} // namespace
