#include "editor/drawing/keyboard_layout_view.h"

#include "editor/drawing/keyboard_layout_placement.h"
#include "editor/drawing/keycap_box.h"
#include "editor/drawing/painter_frame_canvas.h"

#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>

namespace korvane {

KeyboardLayoutView::KeyboardLayoutView(KeyboardLayout layout, QSizeF size, KeyBuilder keyBuilder,
    KeycapShape keycapShape, std::optional<KeyboardFramePainter> framePainter, LayoutInsets padding, QWidget* parent,
    Keys keys)
    : QWidget(parent)
    , layout_(std::move(layout))
    , size_(size)
    , keyBuilder_(std::move(keyBuilder))
    , keycapShape_(std::move(keycapShape))
    , framePainter_(framePainter)
    , padding_(padding)
    , keyArea_(new QWidget(this))
{
    setFixedSize(keycapWidgetSize(size_));
    // Child widgets are clipped to their parent, so the key area clips the keys at its edge.
    keyArea_->setGeometry(snapToPixels(keyAreaRect(size_, padding_)));
    placements_ = placeLayoutKeys(layout_, keycapShape_, padding_);
    if (keys == Keys::now)
        buildKeys();
}

void KeyboardLayoutView::rebuild()
{
    for (QWidget* view : keyViews_) {
        delete view;
    }
    keyViews_.clear();
    keyIndices_.clear();
    nextKey_ = 0;
    buildKeys();
}

bool KeyboardLayoutView::buildKeys(Build build, std::chrono::microseconds budget)
{
    QElapsedTimer clock;
    clock.start();
    const QPoint areaOrigin = keyArea_->pos();
    while (nextKey_ < placements_.size()) {
        const LayoutKeyPlacement& key = placements_[nextKey_++];
        QWidget* view = keyBuilder_ ? keyBuilder_(keyArea_, key.index, key.shape) : nullptr;
        if (view) {
            view->setParent(keyArea_);
            view->setGeometry(snapToPixels(key.rect).translated(-areaOrigin));
            view->show();
            // Placement order is paint order: each new key goes on top.
            view->raise();
            keyViews_.push_back(view);
            keyIndices_.push_back(key.index);
            // Built in slices, possibly hidden: the turn that shows the keys has nothing left to
            // make but the show, the caps' backgrounds included.
            if (build == Build::inSlices) {
                readyForFirstShow(view);
                prepareCapsToPaint(view);
            }
        }
        if (build == Build::inSlices && clock.nsecsElapsed() / 1000 >= budget.count())
            break;
    }
    return keysBuilt();
}

QWidget* KeyboardLayoutView::keyView(int index) const
{
    const auto found = std::find(keyIndices_.begin(), keyIndices_.end(), index);
    return found == keyIndices_.end() ? nullptr : keyViews_[found - keyIndices_.begin()];
}

void KeyboardLayoutView::paintEvent(QPaintEvent*)
{
    if (!framePainter_) {
        return;
    }
    QPainter painter(this);
    paintKeyboardFrame(*framePainter_, painter, size_);
}

} // namespace korvane
