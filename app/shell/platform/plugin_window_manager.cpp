/*
 * Drives the main window by forwarding each WindowManager call as a named invoke on the platform
 * channel. Queries convert the answer with toBool, so an invalid answer reads as false. The
 * constructor maps the channel's "close" event to reportCloseRequest. waitUntilReadyToShow sends
 * the show options as a run of invokes and then hands the ready callback to the event loop. show,
 * destroy and setPreventClose also record visible_ and preventClose_ locally.
 */
#include "plugin_window_manager.h"

#include "shell/platform/platform_channel.h"

#include <QTimer>

namespace korvane {

PluginWindowManager::PluginWindowManager(PlatformChannel& channel)
    : channel_(channel)
{
    channel_.onEvent([this](const QString& name, const QVariantList&) {
        if (name == "close")
            reportCloseRequest();
    });
}

void PluginWindowManager::ensureInitialized()
{
    channel_.invoke("ensureInitialized");
}

void PluginWindowManager::waitUntilReadyToShow(const WindowOptions& options, std::function<void()> ready)
{
    // In the order the window manager applies them.
    channel_.invoke("setTitleBarStyle", {options.titleBarStyle == TitleBarStyle::hidden, options.windowButtonVisibility});
    channel_.invoke("restore");
    channel_.invoke("setSize", {options.size});
    if (options.center)
        channel_.invoke("center");
    channel_.invoke("setMinimumSize", {options.minimumSize});
    channel_.invoke("setBackgroundColor", {options.backgroundColor});
    channel_.invoke("setSkipTaskbar", {options.skipTaskbar});
    channel_.invoke("setTitle", {options.title});
    // A zero-delay single shot runs ready after control returns to the event loop, not inside this
    // call; with this as context it is dropped if the manager is destroyed first.
    if (ready)
        QTimer::singleShot(0, this, std::move(ready));
}

bool PluginWindowManager::isMinimized() const
{
    return channel_.invoke("isMinimized").toBool();
}

void PluginWindowManager::restore()
{
    channel_.invoke("restore");
}

void PluginWindowManager::show()
{
    visible_ = true;
    channel_.invoke("show");
}

void PluginWindowManager::focus()
{
    channel_.invoke("focus");
}

void PluginWindowManager::setPreventClose(bool prevent)
{
    preventClose_ = prevent;
    channel_.invoke("setPreventClose", {prevent});
}

bool PluginWindowManager::isPreventClose() const
{
    // Asks the host each time rather than returning the preventClose_ kept by setPreventClose.
    return channel_.invoke("isPreventClose").toBool();
}

void PluginWindowManager::destroy(std::function<void()> done)
{
    visible_ = false;
    channel_.invoke("destroy");
    // done runs synchronously, right after the destroy invoke returns.
    if (done)
        done();
}

void PluginWindowManager::startDragging()
{
    channel_.invoke("startDragging");
}

void PluginWindowManager::minimize()
{
    channel_.invoke("minimize");
}

void PluginWindowManager::toggleMaximized()
{
    channel_.invoke("toggleMaximized");
}

bool PluginWindowManager::isMaximized() const
{
    return channel_.invoke("isMaximized").toBool();
}

void PluginWindowManager::startResizing(Qt::Edges edges)
{
    // The edges go over as their integer flags, e.g. Qt::TopEdge | Qt::LeftEdge is 0x1 | 0x2 = 3.
    channel_.invoke("startResizing", {static_cast<int>(edges.toInt())});
}

void PluginWindowManager::close()
{
    channel_.invoke("close");
}

} // namespace korvane
