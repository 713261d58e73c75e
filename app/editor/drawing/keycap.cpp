/*
 * A key widget that puts a KeycapFace inside a KeycapBox and ties it to a behavior. Its content is
 * either set directly or, when a texts source is given, taken from the source for the current
 * behavior and renewed whenever the source changes. The tooltip follows the content when the
 * options ask for it, and the focus ring is recomputed from the style and size whenever either
 * changes.
 */
#include "editor/drawing/keycap.h"

#include "editor/drawing/keycap_box.h"
#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_outline.h"
#include "editor/drawing/keycap_texts_source.h"

#include <QResizeEvent>

#include <algorithm>

namespace korvane {

Keycap::Keycap(BehaviorPtr behavior, KeycapStylePtr style, KeycapOptions options, KeycapContent content,
    QWidget* parent)
    : KeycapBox(std::move(style), new KeycapFace(std::move(content), options), parent)
    , behavior_(std::move(behavior))
    , showTooltip_(options.showTooltip)
    , face_(static_cast<KeycapFace*>(child()))
{
    applyTooltip();
}

Keycap::Keycap(BehaviorPtr behavior, KeycapStylePtr style, KeycapOptions options,
    std::shared_ptr<KeycapTextsSource> source, QWidget* parent)
    : Keycap(behavior, std::move(style), std::move(options), source->contentOf(*behavior), parent)
{
    source_ = std::move(source);
    // Each change of the source renews the content for the behavior held at that moment, so it
    // follows any later setBehavior.
    connect(source_.get(), &KeycapTextsSource::changed, this, [this] { setContent(source_->contentOf(*behavior_)); });
}

const KeycapContent& Keycap::content() const
{
    return face_->content();
}

void Keycap::setContent(KeycapContent content)
{
    face_->setContent(std::move(content));
    applyTooltip();
}

void Keycap::setBehavior(BehaviorPtr behavior)
{
    // With a source the new behavior's content is looked up; without one the current content is
    // kept.
    KeycapContent content = source_ ? source_->contentOf(*behavior) : face_->content();
    setBehavior(std::move(behavior), std::move(content));
}

void Keycap::setBehavior(BehaviorPtr behavior, KeycapContent content)
{
    behavior_ = std::move(behavior);
    setContent(std::move(content));
}

void Keycap::setStyle(KeycapStylePtr style)
{
    KeycapBox::setStyle(std::move(style));
    // The ring's outline depends on the style's shape and radius, so it is rebuilt after a style
    // change.
    placeFocusRing();
}

void Keycap::setFocusRing(bool shown)
{
    if (shown == focusRing_) {
        return;
    }
    focusRing_ = shown;
    placeFocusRing();
}

void Keycap::placeFocusRing()
{
    if (!focusRing_) {
        face_->clearFocusRing();
        return;
    }
    // Two strokes inside the outline: 2 px light at the edge, 1 px dark within it.
    const KeycapStyle& look = style();
    const QSizeF box = size();
    const auto inset = [&](double by) {
        // Each inset shrinks both sides by the amount, floored at zero, and shifts the path back
        // by it: on a 40 x 40 key inset(1) is 38 x 38 at (1, 1) and inset(2.5) is 35 x 35 at (2.5,
        // 2.5).
        const QSizeF inner(std::max(0.0, box.width() - 2 * by), std::max(0.0, box.height() - 2 * by));
        return keycapOutlinePath(look.shape(), look.radius(), inner).translated(by, by);
    };
    face_->setFocusRing(inset(1), inset(2.5));
}

void Keycap::setLabelBackground(std::optional<QColor> background)
{
    face_->setLabelBackground(background);
}

void Keycap::resizeEvent(QResizeEvent* event)
{
    KeycapBox::resizeEvent(event);
    // The ring paths are sized from the widget, so they are recomputed at every resize.
    placeFocusRing();
}

void Keycap::applyTooltip()
{
    const QString tip = showTooltip_ ? QString::fromStdString(face_->content().tooltip) : QString();
    // The tooltip is only set when it differs from the current one.
    if (tip != toolTip()) {
        setToolTip(tip);
    }
}

} // namespace korvane
