#pragma once

#include <QObject>

namespace korvane::host {

// The application's delegate: closing the last window never ends the process; ending is
// always the application library's decision.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    explicit AppDelegate(QObject* parent = nullptr);

    static bool applicationShouldTerminateAfterLastWindowClosed() { return false; }
    static bool applicationSupportsSecureRestorableState() { return true; }
};

} // namespace korvane::host
