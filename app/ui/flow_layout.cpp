/*
 * Lays items out in rows. arrange walks the items and fills each row while the next item's size
 * hint plus the gap still fits the width. It either only measures (heightForWidth) or also places
 * the items (setGeometry). The layout owns its items and deletes them. sizeHint is every item on
 * one row, and minimumSize is the largest single item.
 */
#include "ui/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace korvane {

FlowLayout::FlowLayout(QWidget* parent, int spacing)
    : QLayout(parent)
    , gap_(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    for (QLayoutItem* item : items_)
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.push_back(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[std::size_t(index)] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[std::size_t(index)];
    items_.erase(items_.begin() + index);
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    // Measures only: a rect at 0,0 with the given width yields the total height the rows need.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (QLayoutItem* item : items_) {
        // The gap comes before every item but the first: widths 40 and 60 with a gap of 8 give
        // 108.
        width += item->sizeHint().width() + (width ? gap_ : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int y = area.y();
    std::size_t first = 0;
    while (first < items_.size()) {
        // The items of one row: as many as fit, at least one.
        int width = items_[first]->sizeHint().width();
        int rowHeight = items_[first]->sizeHint().height();
        std::size_t end = first + 1;
        for (; end < items_.size(); ++end) {
            const QSize hint = items_[end]->sizeHint();
            if (width + gap_ + hint.width() > area.width())
                break;
            width += gap_ + hint.width();
            rowHeight = std::max(rowHeight, hint.height());
        }
        if (apply) {
            // A row 100 wide in an area 160 wide starts 30 in. A row wider than the area (a single
            // oversized item) starts at the left edge, not before it.
            int x = area.x() + (centred_ ? std::max(0, (area.width() - width) / 2) : 0);
            for (std::size_t i = first; i < end; ++i) {
                const QSize hint = items_[i]->sizeHint();
                const int top = centred_ ? y + (rowHeight - hint.height()) / 2 : y;
                items_[i]->setGeometry(QRect(QPoint(x, top), hint));
                x += hint.width() + gap_;
            }
        }
        // No gap after the last row.
        y += rowHeight + (end < items_.size() ? gap_ : 0);
        first = end;
    }
    // Measured from the rect's top: the top margin (y starts below it), the rows and gaps, then
    // the bottom margin. Two rows 20 high with a gap of 8 and no margins give 48.
    return y - rect.y() + contentsMargins().bottom();
}

} // namespace korvane
