/*
 * Runs an endlessly looping QVariantAnimation for a widget and ties it to the widget's visibility.
 * animateWhileShown builds the animation and hands each value to the caller's step function. It
 * then attaches a ShownAnimation filter that starts or resumes the animation on each Show event
 * and pauses it on each Hide. Both objects are children of the widget, so they go with it.
 */
#include "ui/animate_while_shown.h"

#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

namespace korvane {

namespace {

class ShownAnimation final : public QObject {
public:
    ShownAnimation(QWidget* widget, QVariantAnimation* animation)
        : QObject(widget)
        , widget_(widget)
        , animation_(animation)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_)
            return false;
        // Paused means it ran and was then hidden. Stopped covers an animation not yet started,
        // such as one made while the widget was hidden.
        if (event->type() == QEvent::Show) {
            if (animation_->state() == QAbstractAnimation::Paused)
                animation_->resume();
            else if (animation_->state() == QAbstractAnimation::Stopped)
                animation_->start();
        } else if (event->type() == QEvent::Hide && animation_->state() == QAbstractAnimation::Running) {
            animation_->pause();
        }
        // False in every case, so the widget itself still receives its show and hide events.
        return false;
    }

private:
    QWidget* widget_;
    QVariantAnimation* animation_;
};

} // namespace

QVariantAnimation* animateWhileShown(QWidget* widget, double from, double to, int durationMs,
    std::function<void(double)> step)
{
    // Both belong to the widget; the animation is made first, so it outlives the filter.
    auto* animation = new QVariantAnimation(widget);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(durationMs);
    // With -1 the animation never finishes and stops on its own; only a hide pauses it.
    animation->setLoopCount(-1);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget,
        [step = std::move(step)](const QVariant& value) { step(value.toDouble()); });
    new ShownAnimation(widget, animation);
    if (widget->isVisible())
        animation->start();
    return animation;
}

} // namespace korvane
