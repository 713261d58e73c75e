#include "ui/fitting_scroll_area.h"

#include <QEvent>

namespace korvane {

FittingScrollArea::FittingScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: it shows no focus, its content takes it.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The card's face shows through.
    viewport()->setAutoFillBackground(false);
}

QSize FittingScrollArea::sizeHint() const
{
    QWidget* page = widget();
    if (!page)
        return QScrollArea::sizeHint();
    const int width = viewport()->width() > 0 ? viewport()->width() : page->sizeHint().width();
    const int height = page->hasHeightForWidth() ? page->heightForWidth(width) : page->sizeHint().height();
    return QSize(page->sizeHint().width(), height + 2 * frameWidth());
}

bool FittingScrollArea::hasHeightForWidth() const
{
    return widget() && widget()->hasHeightForWidth();
}

int FittingScrollArea::heightForWidth(int width) const
{
    return widget()->heightForWidth(width - 2 * frameWidth()) + 2 * frameWidth();
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The page lies in the viewport, outside the card's layouts: its changes reach them from here.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace korvane
