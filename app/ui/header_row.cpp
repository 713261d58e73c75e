/*
 * Places a title, a label and a command bar in a grid on one, two or three lines, choosing the
 * count on each resize from the widgets' size hints. The bar sits in a borderless scroll area that
 * scrolls sideways when it does not fit. arrange rebuilds the grid for a line count, then
 * fitBarHeight sizes the scroll area to the bar, plus a scroll bar when one is needed.
 */
#include "header_row.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace korvane {

namespace {
constexpr int gap = 8;
}

HeaderRow::HeaderRow(QWidget* title, QWidget* label, QWidget* bar, QWidget* parent)
    : QWidget(parent)
    , grid_(new QGridLayout(this))
    , title_(title)
    , label_(label)
    , bar_(bar)
{
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(gap);
    grid_->setVerticalSpacing(gap);
    title_->setParent(this);
    label_->setParent(this);
    barScroll_ = new QScrollArea(this);
    barScroll_->setObjectName("commandBarScroll");
    // Its buttons take the focus; the scroll area would be a Tab stop that shows nothing.
    barScroll_->setFocusPolicy(Qt::NoFocus);
    barScroll_->setFrameShape(QFrame::NoFrame);
    barScroll_->setWidgetResizable(true);
    barScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    barScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    barScroll_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    barScroll_->setWidget(bar_);
    barScroll_->viewport()->setAutoFillBackground(false);
    bar_->setAutoFillBackground(false);
    // Starts on one line; the first resize picks the real count.
    arrange(1);
}

QSize HeaderRow::minimumSizeHint() const
{
    // The bar may scroll; the title and the label each need their own width at least.
    const int width = std::max(title_->minimumSizeHint().width(), label_->sizeHint().width());
    return {width, QWidget::minimumSizeHint().height()};
}

void HeaderRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int lead = title_->sizeHint().width() + gap + label_->sizeHint().width();
    const int bar = bar_->sizeHint().width();
    // Title 120 and label 80 give a lead of 208; with a bar of 200, a width of 416 or more gives 1
    // line, 208 to 415 gives 2, and less gives 3.
    const int wanted = width >= lead + gap + bar ? 1 : width >= lead ? 2
                                                                     : 3;
    if (wanted != lines_)
        arrange(wanted);
    fitBarHeight();
}

void HeaderRow::arrange(int lines)
{
    lines_ = lines;
    // Each widget is taken out before being placed again, and every stretch is cleared, so nothing
    // from the previous line count lingers.
    for (QWidget* widget : {title_, label_, static_cast<QWidget*>(barScroll_)})
        grid_->removeWidget(widget);
    for (int column = 0; column < 4; ++column)
        grid_->setColumnStretch(column, 0);
    grid_->addWidget(title_, 0, 0, Qt::AlignVCenter);
    if (lines == 1) {
        grid_->addWidget(label_, 0, 1, Qt::AlignVCenter | Qt::AlignLeft);
        // The empty, stretching column 2 pushes the bar to the right end.
        grid_->setColumnStretch(2, 1);
        grid_->addWidget(barScroll_, 0, 3, Qt::AlignVCenter);
    } else if (lines == 2) {
        grid_->addWidget(label_, 0, 1, Qt::AlignVCenter | Qt::AlignLeft);
        grid_->setColumnStretch(2, 1);
        grid_->addWidget(barScroll_, 1, 0, 1, 4);
    } else {
        // With each widget on its own line, column 0 takes the spare width.
        grid_->setColumnStretch(0, 1);
        grid_->addWidget(label_, 1, 0, Qt::AlignLeft);
        grid_->addWidget(barScroll_, 2, 0, 1, 4);
    }
}

void HeaderRow::fitBarHeight()
{
    // Room for the scroll bar only while the bar is wider than its place.
    const bool scrolls = bar_->sizeHint().width() > barScroll_->width() && lines_ != 1;
    const int height = bar_->sizeHint().height() + (scrolls ? barScroll_->horizontalScrollBar()->sizeHint().height() : 0);
    // Set only when the height differs, so an unchanged height asks for no new geometry.
    if (barScroll_->height() != height || barScroll_->minimumHeight() != height)
        barScroll_->setFixedHeight(height);
    // On one line the scroll area's minimum is the bar's full width, so it does not scroll there.
    if (lines_ == 1)
        barScroll_->setMinimumWidth(bar_->sizeHint().width());
    else
        barScroll_->setMinimumWidth(0);
}

} // namespace korvane
