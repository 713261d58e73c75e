/*
 * Holds the once-only decision for the update notice and draws the bar that offers the check.
 * take() decides on the first check value and never again; the bar forwards its button's click as
 * checkRequested.
 */
#include "shell/update/update_notice.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/update/update_check.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace korvane {

bool UpdateNoticeDecision::take(const UpdateCheck& updateCheck)
{
    if (shown_ || !updateCheck.value())
        return false;
    // Marked shown even when that first result has no update, so a later result with an update
    // shows nothing.
    shown_ = true;
    return updateCheck.value()->hasUpdate();
}

UpdateNoticeBar::UpdateNoticeBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("updateNoticeBar");
    const auto& texts = globalTranslations().updateCheck().infoBar();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 12, 10);
    row->setSpacing(12);
    auto* icon = new QLabel(QStringLiteral("ℹ"), this);
    row->addWidget(icon);
    auto* title = new QLabel(QString::fromStdString(texts.newVersionAvailable()), this);
    title->setObjectName("title");
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    row->addWidget(title, 1);
    auto* check = new QPushButton(QString::fromStdString(texts.checkButton()), this);
    check->setObjectName("checkButton");
    row->addWidget(check);
    // The click is only forwarded; closing the bar and opening the dialog are left to whoever
    // listens.
    connect(check, &QPushButton::clicked, this, &UpdateNoticeBar::checkRequested);
}

void UpdateNoticeBar::paintEvent(QPaintEvent*)
{
    const auto& theme = UiTheme::current();
    QPainter painter(this);
    // The info severity's tint: the theme's card with a touch of the accent.
    const QColor fill = theme.dark() ? QColor(0x27, 0x27, 0x27) : QColor(0xf6, 0xf6, 0xf6);
    // The whole rect is drawn as a rounded box of radius 4, edged with the theme's control stroke.
    paintRoundedBox(painter, rect(), 4, fill, theme.controlStroke());
}

} // namespace korvane
