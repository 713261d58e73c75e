/*
 * Lays out a header row with a chevron button above a content widget and toggles the content's
 * visibility when the chevron is clicked. It paints a rounded card in the current theme's colours
 * behind both.
 */
#include "shell/settings_page/settings_expander.h"

#include "ui/accessible_control.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

SettingsExpander::SettingsExpander(QWidget* header, QWidget* content, bool expanded, QWidget* parent)
    : QWidget(parent)
    , content_(content)
    , expanded_(!expanded)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* headerRow = new QWidget(this);
    auto* row = new QHBoxLayout(headerRow);
    row->setContentsMargins(17, 12, 12, 12);
    row->addWidget(header, 1);
    chevron_ = new QToolButton(headerRow);
    chevron_->setObjectName("expanderChevron");
    chevron_->setAutoRaise(true);
    row->addWidget(chevron_);
    column->addWidget(headerRow);
    // Takes ownership of content, so it is deleted together with the expander.
    content_->setParent(this);
    column->addWidget(content_);
    // Named after the title its header shows.
    nameUnnamedControls(headerRow, shownLabelText(header));
    connect(chevron_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
    // Must run after chevron_ and content_ exist, because setExpanded uses both.
    setExpanded(expanded);
}

void SettingsExpander::setExpanded(bool expanded)
{
    if (expanded == expanded_)
        return;
    expanded_ = expanded;
    content_->setVisible(expanded);
    // An up arrow means the content is open.
    chevron_->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
}

void SettingsExpander::paintEvent(QPaintEvent*)
{
    const auto& theme = UiTheme::current();
    QPainter painter(this);
    paintRoundedBox(painter, rect(), 4, theme.card(), theme.controlStroke());
}

} // namespace korvane
