#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFuture>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "keyboard/files/atomic_file_writer.h"
#include "keyboard/files/file_dialogs.h"
#include "keyboard/version/package_info_utility.h"
#include "model/korvane_config.h"

namespace korvane {

class ProviderContainer;

// Saves the edited configuration to a configuration file and opens one, through the file
// dialogs; parses configuration text for the presets too. The dialogs are shown on the UI
// thread, reading, parsing and writing run on the thread pool. Failures arrive through the
// futures: KeyboardError for what the user can act on, FileSystemError for the disk's own.
class KorvaneConfigFileRepository {
public:
    static constexpr const char* providerName = "korvaneConfigFileRepositoryProvider";
    using Clock = std::function<QDateTime()>;
    // A real configuration file is about 64 KB; anything far beyond is refused before it is parsed.
    static constexpr std::size_t maxFileBytes = 1024 * 1024;

    explicit KorvaneConfigFileRepository(ProviderContainer& container);
    KorvaneConfigFileRepository(PackageInfoUtility packageInfo, std::shared_ptr<FileDialogs> dialogs,
        SaveFileFactory saveFileFactory = {}, Clock clock = {});

    QFuture<KorvaneConfig> open() const;
    QFuture<void> save(const KorvaneConfig& config) const;

    // Envelope, version check (when asked), sanitising and a non-strict verification.
    KorvaneConfig parse(const std::string& text, bool versionCheck = true) const;
    // The file's bytes, after a strict verification.
    QByteArray encode(const KorvaneConfig& config) const;
    static KorvaneConfig sanitize(const KorvaneConfig& config);

    // "<model>_yyyy-MM-dd_HH-mm-ss", the name the save dialog is offered (without extension).
    static QString suggestedFileName(const KorvaneConfig& config, const QDateTime& now);
    // The dialogs' file type, labelled in the current language.
    static FileTypeGroup fileType();

private:
    void checkVersion(const std::string& fileVersion) const;

    PackageInfoUtility packageInfo_;
    std::shared_ptr<FileDialogs> dialogs_;
    SaveFileFactory saveFileFactory_;
    Clock clock_;
};

} // namespace korvane
