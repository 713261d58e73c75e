#pragma once

#include <QApplication>

#include <exception>

namespace korvane::host {

// The application object. An exception that escapes an event handler is handed to the
// application library's logger instead of ending the process.
class HostApplication : public QApplication {
    Q_OBJECT

public:
    using UncaughtHandler = void (*)(const std::exception_ptr*);

    HostApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    static void setUncaughtHandler(UncaughtHandler handler);
};

} // namespace korvane::host
