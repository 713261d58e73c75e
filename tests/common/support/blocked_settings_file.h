#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace testsupport {

// A settings file this process may not read, or may not change, made without privileges. Root
// reads and writes past the mode bits, so for root a file is a link to a kernel setting whose
// access the kernel checks for root too; a read-only folder cannot be had as root.
class BlockedSettingsFile {
public:
    enum class Kind {
        unreadable, // mode 0200, or a link to a write-only kernel setting
        unwritable, // mode 0400, or a link to a read-only kernel setting
        readOnlyFolder, // mode 0600 in a folder of mode 0500
    };

    // Makes `path` of the kind, a file holding `entry`; its folder must be there.
    BlockedSettingsFile(Kind kind, const QString& path, const QByteArray& entry);
    // The folder is writable again, so that it can be removed.
    ~BlockedSettingsFile();
    BlockedSettingsFile(const BlockedSettingsFile&) = delete;
    BlockedSettingsFile& operator=(const BlockedSettingsFile&) = delete;

    // Why the kind could not be made for this process; empty when it was.
    const std::string& unavailable() const { return unavailable_; }

private:
    QString folder_;
    std::string unavailable_;
};

} // namespace testsupport
