/*
 * Sets at construction that the application keeps running after its last window closes.
 */
#include "app_delegate.h"

#include <QGuiApplication>

namespace korvane::host {

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
{
    QGuiApplication::setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
}

} // namespace korvane::host
