/*
 * Turns the keyboard's status, the loaded configuration and an optional firmware entry into info
 * bar descriptions, then into widgets. buildKeyboardInfoBars returns up to three bars in a fixed
 * order: the update offer, the model mismatch, then the differing units. buildInfoBarWidget adds a
 * text and download row only for a bar with content, and wraps it in a LoadPageInfoBar, which
 * takes its colour and glyph from the severity.
 */
#include "shell/load_page/keyboard_info_bars.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/load_page/load_page_colors.h"
#include "shell/update/update_check_result.h"
#include "shell/update/url_launcher.h"
#include "ui/icon_glyph.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korvane {

namespace {

// A unit that reports this version is treated as having none, and is left out of the comparisons
// below.
constexpr std::int64_t unknownVersion = 0xFFFFFFFF;

} // namespace

std::vector<KeyboardInfoBar> buildKeyboardInfoBars(const KorvaneConfig& config, const OnlineStatus& status,
    const FirmwareUpdate* firmwareEntry)
{
    const auto& warn = globalTranslations().configLoadPage().warn();
    const FirmwareInfo& firmware = status.firmwareInfo();
    std::vector<KeyboardInfoBar> bars;
    // Only the left unit's version counts, and the build suffix takes no part.
    if (firmwareEntry && status.isOnline() && firmware.appVersionLeft() != unknownVersion && firmware.appVersionLeft() < firmwareEntry->latest.packed()) {
        bars.push_back({InfoBarSeverity::info, text(warn.firmwareUpdateAvailable()),
            text(firmwareEntry->displayName + ": " + firmwareEntry->latest.displayText()),
            text(firmwareEntry->downloadUrl)});
    }
    // A config equal to a default-constructed one is treated as nothing loaded, so no mismatch is
    // reported before a configuration exists.
    if (!(config == KorvaneConfig()) && config.firmware().productCode() != firmware.productCode())
        bars.push_back({InfoBarSeverity::warning, text(warn.notMatchedModel()), {}, {}});
    // This needs only a known right version; a right version that differs from the left one gives
    // the warning even when the left one is unknown.
    if (firmware.appVersionRight() != unknownVersion && firmware.appVersionRight() != firmware.appVersionLeft())
        bars.push_back({InfoBarSeverity::warning, text(warn.differVersion()), {}, {}});
    return bars;
}

LoadPageInfoBar::LoadPageInfoBar(InfoBarSeverity severity, const QString& title, QWidget* content, QWidget* parent)
    : QFrame(parent)
    , severity_(severity)
    , title_(title)
{
    setObjectName("infoBar");
    QColor tint;
    IconGlyph icon;
    switch (severity) {
    case InfoBarSeverity::info:
        tint = UiTheme::current().accent();
        icon = IconGlyph::info;
        break;
    case InfoBarSeverity::warning:
        tint = loadPageOrange();
        icon = IconGlyph::warning;
        break;
    case InfoBarSeverity::error:
    // Any value that is not info or warning falls through to the red error look.
    default:
        tint = loadPageRed();
        icon = IconGlyph::error;
        break;
    }
    QColor fill = tint;
    // The fill is the tint at 12% opacity, while the border uses name() without alpha, so it is
    // opaque.
    fill.setAlphaF(0.12f);
    setStyleSheet(QString("#infoBar { background: %1; border: 1px solid %2; border-radius: 4px; }")
                      .arg(fill.name(QColor::HexArgb), tint.name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    auto* glyph = new QLabel(this);
    glyph->setPixmap(iconGlyphPixmap(icon, tint, 16));
    // AlignTop keeps the glyph level with the title's first line when the title wraps or the
    // content adds height.
    row->addWidget(glyph, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    heading_ = new QLabel(title, this);
    heading_->setObjectName("infoBarTitle");
    heading_->setWordWrap(true);
    QFont bold = heading_->font();
    bold.setWeight(QFont::DemiBold);
    heading_->setFont(bold);
    column->addWidget(heading_);
    if (content)
        column->addWidget(content);
    row->addLayout(column, 1);
}

void LoadPageInfoBar::setTitle(const QString& title)
{
    title_ = title;
    heading_->setText(title);
}

QWidget* buildInfoBarWidget(const KeyboardInfoBar& bar, UrlLauncher& launcher, QWidget* parent)
{
    QWidget* content = nullptr;
    // Only the firmware offer carries content, so only that bar gets a download row.
    if (!bar.content.isEmpty()) {
        // The row is created without a parent; LoadPageInfoBar's layout reparents it to the bar.
        content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        row->addWidget(new QLabel(bar.content, content));
        auto* download = new QPushButton(text(globalTranslations().updateCheck().dialog().downloadButton()), content);
        download->setObjectName("downloadButton");
        QObject::connect(download, &QPushButton::clicked, download,
            [&launcher, address = bar.downloadUrl] { openHttpsUrl(launcher, address); });
        row->addWidget(download);
        row->addStretch(1);
    }
    return new LoadPageInfoBar(bar.severity, bar.title, content, parent);
}

} // namespace korvane
