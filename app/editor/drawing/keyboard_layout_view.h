#pragma once

#include "model/layout/keyboard_frame_painter.h"
#include "model/layout/keyboard_layout.h"
#include "model/layout/keycap_shape.h"
#include "model/layout/layout_geometry.h"

#include "editor/drawing/keyboard_layout_placement.h"
#include "ui/built_ahead.h"

#include <QSizeF>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace korvane {

// Turns a layout into positioned keys inside a box of fixed size. What a key shows is the
// caller's business: the builder gets the key area (parent of every key), the key index and its shape.
class KeyboardLayoutView : public QWidget {
    Q_OBJECT

public:
    using KeyBuilder = std::function<QWidget*(QWidget* parent, int index, const KeycapShape& shape)>;
    // `later`: no key is built until buildKeys() is called.
    enum class Keys { now,
        later };

    KeyboardLayoutView(KeyboardLayout layout, QSizeF size, KeyBuilder keyBuilder, KeycapShape keycapShape,
        std::optional<KeyboardFramePainter> framePainter, LayoutInsets padding, QWidget* parent = nullptr,
        Keys keys = Keys::now);

    // Drops every key view and asks the builder again, in row and key order.
    void rebuild();
    // Builds the keys not built yet, in order: `now`, all of them; `inSlices`, until `budget` is
    // spent (at least one key), a large drawing built hidden over several turns of the event
    // loop, each key readied for its first show as it comes. True once every key is built.
    bool buildKeys(Build build = Build::now, std::chrono::microseconds budget = {});
    bool keysBuilt() const { return nextKey_ >= placements_.size(); }

    const KeyboardLayout& layout() const { return layout_; }
    QWidget* keyArea() const { return keyArea_; }
    // Key views in placement order (later ones paint over earlier ones).
    const std::vector<QWidget*>& keyViews() const { return keyViews_; }
    // The view of the key with this index, or null.
    QWidget* keyView(int index) const;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeyboardLayout layout_;
    QSizeF size_;
    KeyBuilder keyBuilder_;
    KeycapShape keycapShape_;
    std::optional<KeyboardFramePainter> framePainter_;
    LayoutInsets padding_;
    QWidget* keyArea_;
    std::vector<LayoutKeyPlacement> placements_;
    std::size_t nextKey_ = 0;
    std::vector<QWidget*> keyViews_;
    std::vector<int> keyIndices_;
};

} // namespace korvane
