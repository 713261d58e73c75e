/*
 * Builds the labels of a successful check: a headline, the tool's current and latest versions,
 * and, when some firmware entry belongs to the connected keyboard, a firmware section with one
 * FirmwareUpdateView per such entry. Small helpers create word-wrapped named labels and set their
 * weight and highlight.
 */
#include "shell/update/update_check_result_view.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/update/update_check_result.h"
#include "ui/ui_texts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

namespace {

QLabel* label(const QString& content, const char* name, QWidget* parent)
{
    auto* result = new QLabel(content, parent);
    result->setObjectName(name);
    result->setWordWrap(true);
    return result;
}

QLabel* weighted(QLabel* target, int weight)
{
    QFont font = target->font();
    font.setWeight(QFont::Weight(weight));
    target->setFont(font);
    return target;
}

// The "highlighted" property is set either way, so styles can tell both states apart; the colour
// changes only when on.
QLabel* highlighted(QLabel* target, bool on)
{
    if (on) {
        QPalette palette = target->palette();
        palette.setColor(QPalette::WindowText, UpdateCheckResultView::highlightColor());
        target->setPalette(palette);
    }
    target->setProperty("highlighted", on);
    return target;
}

// A caption "Current version" and version "1.4.0" give "Current version: 1.4.0".
QString versionLine(const std::string& caption, const std::string& version)
{
    return text(caption) + ": " + text(version);
}

} // namespace

QColor UpdateCheckResultView::highlightColor()
{
    return QColor(0xff, 0x45, 0x00);
}

UpdateCheckResultView::UpdateCheckResultView(const UpdateCheckResult& result, QWidget* parent)
    : QWidget(parent)
{
    const auto& dialog = globalTranslations().updateCheck().dialog();
    setMaximumWidth(maxWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(
        label(text(result.hasUpdate() ? dialog.newVersionAvailable() : dialog.upToDate()), "headline", this));
    column->addSpacing(8);
    column->addWidget(weighted(label(text(dialog.tool()), "toolTitle", this), QFont::Bold));
    column->addWidget(label(versionLine(dialog.currentVersion(), result.tool.current.fullText()), "toolCurrent", this));
    column->addWidget(highlighted(
        label(versionLine(dialog.latestVersion(), result.tool.latest.fullText()), "toolLatest", this),
        result.tool.hasUpdate()));
    // The firmware section appears only when some entry carries a current version; entries without
    // one are left out.
    if (result.connectedFirmware()) {
        column->addSpacing(8);
        column->addWidget(weighted(label(text(dialog.firmware()), "firmwareTitle", this), QFont::Bold));
        for (const auto& entry : result.firmware)
            if (entry.current)
                column->addWidget(new FirmwareUpdateView(entry, this));
    }
}

FirmwareUpdateView::FirmwareUpdateView(const FirmwareUpdate& entry, QWidget* parent)
    : QWidget(parent)
{
    const auto& dialog = globalTranslations().updateCheck().dialog();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(weighted(label(text(entry.displayName), "firmwareName", this), QFont::DemiBold));
    // An entry without a current version would show nothing after the caption.
    column->addWidget(label(versionLine(dialog.currentVersion(), entry.current ? entry.current->displayText() : ""),
        "firmwareCurrent", this));
    column->addWidget(highlighted(
        label(versionLine(dialog.latestVersion(), entry.latest.displayText()), "firmwareLatest", this),
        entry.hasUpdate()));
}

} // namespace korvane
