#include "built_ahead.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLayout>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

namespace korvane {

namespace {

void sendPendingGeometryEventsOf(QWidget* widget)
{
    // As QWidget's show does for each widget it shows (the pending move and resize events, then
    // the layout): the position twice, the size without an old one. The resize event lays out the
    // widget's layout; activate() does it for one asked to again without a new size, and is
    // nothing for one already laid out.
    if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent event(widget->pos(), widget->pos());
        QCoreApplication::sendEvent(widget, &event);
        widget->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent event(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &event);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    if (QLayout* layout = widget->layout())
        layout->activate();
    // The children the show would show with it: not windows of their own, not hidden by a hide()
    // or made under a shown parent and never shown.
    for (QObject* child : widget->children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow() && !inner->isHidden())
            sendPendingGeometryEventsOf(inner);
    }
}

} // namespace

void readyForFirstShow(QWidget* widget)
{
    for (FirstShowPart part : {FirstShowPart::polish, FirstShowPart::layout, FirstShowPart::accessibility})
        readyForFirstShow(widget, part);
}

void readyForFirstShow(QWidget* widget, FirstShowPart part)
{
    switch (part) {
    case FirstShowPart::polish:
        // The widget and, inside the call, every widget in it.
        widget->ensurePolished();
        return;
    case FirstShowPart::layout:
        sendPendingGeometryEvents(widget);
        return;
    case FirstShowPart::accessibility:
        prepareAccessibility(widget);
        return;
    }
}

void sendPendingGeometryEvents(QWidget* widget)
{
    if (!widget->isVisible())
        sendPendingGeometryEventsOf(widget);
}

void prepareAccessibility(QWidget* widget)
{
    QAccessible::queryAccessibleInterface(widget);
    for (QWidget* inner : widget->findChildren<QWidget*>())
        if (!inner->isWindow())
            QAccessible::queryAccessibleInterface(inner);
}

} // namespace korvane
