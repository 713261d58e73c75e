/*
 * Moves configurations between the editor and JSON files. save() encodes and verifies first, asks
 * the dialog for a location on the UI thread, then writes atomically on the thread pool. open()
 * asks for a file, then reads and parses it on the pool. Each step reports to a promise created up
 * front, so any exception, including a closed dialog, ends in the returned future instead of
 * escaping. parse() unwraps the envelope, checks the writing tool's version, sanitises and
 * verifies, and open() feeds it text read under the size limit.
 */
#include "keyboard/files/korvane_config_file_repository.h"

#include <QFileInfo>

#include <nlohmann/json.hpp>

#include "keyboard/files/config_file.h"
#include "keyboard/files/config_sanitizer.h"
#include "keyboard/files/config_file_texts.h"
#include "keyboard/files/file_reader.h"
#include "keyboard/operations/background_work.h"
#include "keyboard/version/product_model_name.h"
#include "keyboard/version/tool_version_number.h"
#include "log/app_logger.h"
#include "model/json_read_error.h"
#include "model/json_reader.h"
#include "model/keyboard_error.h"
#include "model/profile/config_verification.h"
#include "state/provider_container.h"

namespace korvane {

namespace {

const QString extension = "config";

// This is the same limit as the file reader's, handed to readJson, so text that reaches parse()
// without a file is bounded too.
const JsonReadLimits fileLimits{KorvaneConfigFileRepository::maxFileBytes};

// A file over the size limit is not even read whole; it fails as the parser would refuse it.
std::string readConfigText(const QString& path)
{
    try {
        return readUtf8File(path, KorvaneConfigFileRepository::maxFileBytes);
    } catch (const JsonLimitError& error) {
        // An oversized file ends as the same error as unparsable JSON, so the user sees one kind
        // of failure for both.
        throw KeyboardError(KeyboardErrorType::jsonParseError, error);
    }
}

} // namespace

// The deleter does nothing: the container keeps owning the dialogs, and the repository only
// borrows them.
KorvaneConfigFileRepository::KorvaneConfigFileRepository(ProviderContainer& container)
    : KorvaneConfigFileRepository(container.read<PackageInfoUtility>(),
        std::shared_ptr<FileDialogs>(&container.read<FileDialogs>(), [](FileDialogs*) {}))
{
}

KorvaneConfigFileRepository::KorvaneConfigFileRepository(PackageInfoUtility packageInfo,
    std::shared_ptr<FileDialogs> dialogs,
    SaveFileFactory saveFileFactory, Clock clock)
    : packageInfo_(std::move(packageInfo))
    , dialogs_(std::move(dialogs))
    , saveFileFactory_(std::move(saveFileFactory))
    , clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

FileTypeGroup KorvaneConfigFileRepository::fileType()
{
    return FileTypeGroup{configFileTypeLabel(), {"application/json"}, {extension}};
}

QString KorvaneConfigFileRepository::suggestedFileName(const KorvaneConfig& config, const QDateTime& now)
{
    QString name = QString::fromStdString(productModelName(config.firmware().productCode())) + "_" + now.toString("yyyy-MM-dd_HH-mm-ss") + "." + extension;
    // The name built above always ends in ".config", so 7 characters (the dot and the extension)
    // are chopped and the dialog gets the bare stem.
    if (name.endsWith("." + extension))
        name.chop(extension.size() + 1);
    return name;
}

QByteArray KorvaneConfigFileRepository::encode(const KorvaneConfig& config) const
{
    // Verification here is strict (true), and save() calls this before opening the dialog, so an
    // invalid config fails without asking for a location.
    verify(config, true);
    const ConfigFile file(packageInfo_.version(), config);
    // The default dump escapes every non-ASCII character, so one byte per character holds.
    const std::string text = file.toJson().dump(-1, ' ', true);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QFuture<void> KorvaneConfigFileRepository::save(const KorvaneConfig& config) const
{
    auto promise = std::make_shared<QPromise<void>>();
    // The promise is started at once, so any later step can settle it.
    promise->start();
    QFuture<void> future = promise->future();
    try {
        const QByteArray bytes = encode(config);
        const QString name = suggestedFileName(config, clock_());
        // The continuation captures the bytes, the factory and the promise, but not this, so it
        // does not need the repository once save() has returned.
        dialogs_->chooseSaveLocation(fileType(), name)
            .then(QtFuture::Launch::Sync,
                [promise, bytes, factory = saveFileFactory_](QFuture<std::optional<QString>> chosen) {
                    try {
                        const std::optional<QString> path = chosen.result();
                        // A closed dialog arrives as an empty optional and is reported as a
                        // KeyboardError.
                        if (!path)
                            throw KeyboardError(KeyboardErrorType::fileOperaronCancelled);
                        runInBackground([bytes, factory, path = *path] {
                            writeFileAtomically(path, bytes, factory);
                            appLogger().info("Save to " + path.toStdString());
                        }).then(QtFuture::Launch::Sync, [promise](QFuture<void> written) { forwardOutcome(written, *promise); });
                    } catch (...) {
                        // This catches errors from result(), the cancellation and starting the
                        // worker, so nothing escapes the continuation and the promise is still
                        // settled.
                        failPromise(*promise);
                    }
                });
    } catch (...) {
        // This catches failures of encode, of the suggested name and of the dialog call itself.
        failPromise(*promise);
    }
    return future;
}

QFuture<KorvaneConfig> KorvaneConfigFileRepository::open() const
{
    auto promise = std::make_shared<QPromise<KorvaneConfig>>();
    promise->start();
    QFuture<KorvaneConfig> future = promise->future();
    // The repository lives for the process, so the worker may use it after open() returns.
    dialogs_->chooseFileToOpen(fileType())
        .then(QtFuture::Launch::Sync, [this, promise](QFuture<std::optional<QString>> chosen) {
            try {
                const std::optional<QString> path = chosen.result();
                if (!path)
                    throw KeyboardError(KeyboardErrorType::fileOperaronCancelled);
                // Only the file's name is logged, not its folder.
                appLogger().info("Load file name is " + QFileInfo(*path).fileName().toStdString());
                // The version check is on here, so a file written by a newer tool is refused.
                runInBackground([this, path = *path] { return parse(readConfigText(path), true); })
                    .then(QtFuture::Launch::Sync,
                        [promise](QFuture<KorvaneConfig> parsed) { forwardOutcome(parsed, *promise); });
            } catch (...) {
                failPromise(*promise);
            }
        });
    return future;
}

KorvaneConfig KorvaneConfigFileRepository::parse(const std::string& text, bool versionCheck) const
{
    std::optional<ConfigFile> file;
    try {
        // Both nlohmann's own exceptions and the reader's format errors become jsonParseError.
        file = ConfigFile::fromJson(readJson(text, fileLimits));
    } catch (const nlohmann::json::exception& error) {
        throw KeyboardError(KeyboardErrorType::jsonParseError, error);
    } catch (const JsonFormatError& error) {
        throw KeyboardError(KeyboardErrorType::jsonParseError, error);
    }
    appLogger().trace(file->toString());
    if (versionCheck)
        checkVersion(file->toolVersion());
    // Sanitising comes first, so unsupported bindings are already undefined when the non-strict
    // check sees the config.
    KorvaneConfig sanitized = sanitize(file->config());
    verify(sanitized, false);
    return sanitized;
}

void KorvaneConfigFileRepository::checkVersion(const std::string& fileVersion) const
{
    const std::optional<std::int64_t> fileNumber = toolVersionNumber(fileVersion);
    // A version string toolVersionNumber cannot read is refused, and so is any number above this
    // package's. An equal or lower number passes.
    if (!fileNumber || packageInfo_.versionNumber() < *fileNumber)
        throw KeyboardError(KeyboardErrorType::fileVersionError, "unexpected version: " + fileVersion + ".");
}

KorvaneConfig KorvaneConfigFileRepository::sanitize(const KorvaneConfig& config)
{
    return sanitizeConfig(config);
}

} // namespace korvane
