#pragma once

#include "keyboard/online/online_status.h"
#include "model/korvane_config.h"

#include <QFrame>
#include <QString>

class QLabel;

#include <optional>
#include <vector>

namespace korvane {

struct FirmwareUpdate;
class UrlLauncher;

enum class InfoBarSeverity { info,
    warning,
    error };

// One bar under the unit chips: the firmware offer, the model mismatch, the unit difference.
struct KeyboardInfoBar {
    InfoBarSeverity severity;
    QString title;
    // Firmware offer only: "name: version" and where to download it.
    QString content;
    QString downloadUrl;

    bool operator==(const KeyboardInfoBar&) const = default;
};

std::vector<KeyboardInfoBar> buildKeyboardInfoBars(const KorvaneConfig& config, const OnlineStatus& status,
    const FirmwareUpdate* firmwareEntry);

// The control set's info bar: a severity icon, a bold title and optional content under it.
class LoadPageInfoBar : public QFrame {
    Q_OBJECT

public:
    LoadPageInfoBar(InfoBarSeverity severity, const QString& title, QWidget* content, QWidget* parent = nullptr);

    InfoBarSeverity severity() const { return severity_; }
    QString title() const { return title_; }
    void setTitle(const QString& title);

private:
    InfoBarSeverity severity_;
    QString title_;
    QLabel* heading_ = nullptr;
};

// The widget of one bar; the firmware offer's button opens its page in the browser, an https
// address only, as it comes from the published document.
QWidget* buildInfoBarWidget(const KeyboardInfoBar& bar, UrlLauncher& launcher, QWidget* parent);

} // namespace korvane
