/*
 * Lays a content widget and a trailing control out in a grid and draws the card's rounded frame
 * behind them. The two sit side by side in columns 0 and 1. When a resize leaves less width than
 * sideBySideWidth, arrange moves the trailing control to row 1 under the content. stacked_ records
 * the current arrangement, so the grid is rebuilt only when it changes. setFramed drops the
 * margins and the painting together.
 */
#include "section_card.h"

#include "ui/accessible_control.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"

#include <QGridLayout>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace korvane {

namespace {
constexpr int margin = 12;
constexpr int lead = 5;
constexpr int stackedGap = 8;
// Side by side a wrapping description keeps at least this much of a line.
constexpr int contentFloor = 160;
} // namespace

SectionCard::SectionCard(QWidget* content, QWidget* trailing, QWidget* parent)
    : QFrame(parent)
    , grid_(new QGridLayout(this))
    , content_(content)
    , trailing_(trailing)
{
    // The extra left lead applies only when there is content.
    grid_->setContentsMargins(margin + (content ? lead : 0), margin, margin, margin);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(stackedGap);
    if (content_)
        content_->setParent(this);
    if (trailing_)
        trailing_->setParent(this);
    // A switch or an icon button at the end is named by the card's text.
    if (content_ && trailing_)
        nameUnnamedControls(trailing_, shownLabelText(content_));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Starts side by side; the first resizeEvent decides whether to stack.
    arrange(false);
}

void SectionCard::setFramed(bool framed)
{
    framed_ = framed;
    if (framed)
        grid_->setContentsMargins(margin + (content_ ? lead : 0), margin, margin, margin);
    else
        grid_->setContentsMargins(0, 0, 0, 0);
    update();
}

int SectionCard::sideBySideWidth() const
{
    const QMargins m = grid_->contentsMargins();
    int width = m.left() + m.right();
    if (content_)
        width += std::max(content_->minimumSizeHint().width(), std::min(content_->sizeHint().width(), contentFloor));
    if (trailing_)
        width += trailing_->sizeHint().width();
    return width;
}

QSize SectionCard::minimumSizeHint() const
{
    // Stacked, the card needs only the wider of the two.
    const QMargins m = grid_->contentsMargins();
    int width = 0;
    for (QWidget* part : {content_, trailing_})
        if (part)
            width = std::max(width, part->minimumSizeHint().width());
    // The height comes from QFrame's own layout-based minimum.
    return {width + m.left() + m.right(), QFrame::minimumSizeHint().height()};
}

void SectionCard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Stacking needs both parts; a card holding one part never stacks.
    const bool wanted = content_ && trailing_ && event->size().width() < sideBySideWidth();
    if (wanted != stacked_)
        arrange(wanted);
}

void SectionCard::arrange(bool stacked)
{
    stacked_ = stacked;
    // Removed first so that addWidget never puts a part into two cells.
    for (QWidget* part : {content_, trailing_})
        if (part)
            grid_->removeWidget(part);
    // Column 1 never stretches, so the trailing control keeps its own width and column 0 takes the
    // rest.
    grid_->setColumnStretch(1, 0);
    if (!content_) {
        // Without content, the stretching empty column 0 pushes the trailing control to the right.
        grid_->setColumnStretch(0, 1);
        if (trailing_)
            grid_->addWidget(trailing_, 0, 1, Qt::AlignVCenter);
        return;
    }
    grid_->setColumnStretch(0, 1);
    grid_->addWidget(content_, 0, 0, Qt::AlignVCenter);
    if (!trailing_)
        return;
    if (stacked) {
        grid_->addWidget(trailing_, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        grid_->addWidget(trailing_, 0, 1, Qt::AlignVCenter);
    }
}

void SectionCard::paintEvent(QPaintEvent*)
{
    // Unframed, the card paints nothing and reads as a plain row of its parent.
    if (!framed_)
        return;
    const auto& theme = UiTheme::current();
    QPainter painter(this);
    paintRoundedBox(painter, rect(), 4, theme.card(), theme.controlStroke());
}

} // namespace korvane
