#include "ui/animate_while_shown.h"

#include <QAbstractAnimation>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace korvane {

namespace {

class ShownAnimation final : public QObject {
public:
    ShownAnimation(QWidget* widget, QAbstractAnimation* animation)
        : QObject(widget)
        , widget_(widget)
        , animation_(animation)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_ || !animation_)
            return false;
        if (event->type() == QEvent::Show) {
            if (animation_->state() == QAbstractAnimation::Paused)
                animation_->resume();
            else if (animation_->state() == QAbstractAnimation::Stopped)
                animation_->start();
        } else if (event->type() == QEvent::Hide && animation_->state() == QAbstractAnimation::Running) {
            animation_->pause();
        }
        return false;
    }

private:
    QWidget* widget_;
    QPointer<QAbstractAnimation> animation_;
};

} // namespace

void animateWhileShown(QWidget* widget, QAbstractAnimation* animation)
{
    new ShownAnimation(widget, animation);
    if (widget->isVisible())
        animation->start();
}

} // namespace korvane
