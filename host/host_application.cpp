#include "host_application.h"

#include <cstdio>

namespace korvane::host {

namespace {
HostApplication::UncaughtHandler uncaughtHandler = nullptr;
}

HostApplication::HostApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(KORVANE_APP_NAME);
    setApplicationVersion(KORVANE_APP_VERSION);
    setOrganizationName("Korvane");
    // Wayland matches the window to its desktop entry (name, icon) by this id.
    setDesktopFileName(KORVANE_APP_ID);
    setProperty("buildNumber", KORVANE_BUILD_NUMBER);
}

bool HostApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        auto error = std::current_exception();
        if (uncaughtHandler)
            uncaughtHandler(&error);
        else
            std::fputs("Korvane Tool: unhandled exception in event dispatch\n", stderr);
        // Not handled: the event counts as unprocessed and the application goes on.
        return false;
    }
}

void HostApplication::setUncaughtHandler(UncaughtHandler handler)
{
    uncaughtHandler = handler;
}

} // namespace korvane::host
