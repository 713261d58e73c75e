#pragma once

#include <QWidget>

namespace korvane {

struct FirmwareUpdate;
struct UpdateCheckResult;

// The outcome of a successful check: whether anything is newer, the tool's versions and the
// connected model's firmware versions. Newer versions are highlighted.
class UpdateCheckResultView : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxWidth = 520;
    // The highlight of a newer version (orange-red).
    static QColor highlightColor();

    UpdateCheckResultView(const UpdateCheckResult& result, QWidget* parent = nullptr);
};

// One firmware entry: its display name, the current and the latest version.
class FirmwareUpdateView : public QWidget {
    Q_OBJECT

public:
    FirmwareUpdateView(const FirmwareUpdate& entry, QWidget* parent = nullptr);
};

} // namespace korvane
