#include "built_ahead.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

namespace korvane {

void sendPendingGeometryEvents(QWidget* widget)
{
    // As the show would send them: the position twice, the size without an old one.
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
    for (QObject* child : widget->children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow())
            sendPendingGeometryEvents(inner);
    }
}

void prepareAccessibility(QWidget* widget)
{
    QAccessible::queryAccessibleInterface(widget);
    for (QWidget* inner : widget->findChildren<QWidget*>())
        if (!inner->isWindow())
            QAccessible::queryAccessibleInterface(inner);
}

} // namespace korvane
