#pragma once

#include "shell/window/window_options.h"

#include <QObject>

#include <functional>
#include <vector>

namespace korvane {

// Told about requests of the window; registered while it wants to hear them.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void onWindowClose() = 0;
};

// The main window as the application sees it (windowManagerProvider): options, showing, close
// prevention, destroying, dragging. The start-up sequence overrides it with the host's window
// plug-in; this base only records what it was asked, for tests and a process without a host.
class WindowManager : public QObject {
    Q_OBJECT

public:
    static constexpr const char* providerName = "windowManagerProvider";

    virtual void ensureInitialized() { }
    // Applies the options, then calls `ready` without waiting for it.
    virtual void waitUntilReadyToShow(const WindowOptions& options, std::function<void()> ready);
    virtual bool isMinimized() const { return false; }
    virtual void restore() { }
    virtual void show() { visible_ = true; }
    virtual void focus() { }
    virtual void setPreventClose(bool prevent) { preventClose_ = prevent; }
    virtual bool isPreventClose() const { return preventClose_; }
    // Takes the window down; `done` runs when it is gone.
    virtual void destroy(std::function<void()> done);
    virtual void startDragging() { }
    // Resizes the window by the pointer from the given edges, as the window system does it.
    virtual void startResizing(Qt::Edges) { }
    virtual void minimize() { }
    virtual void toggleMaximized() { maximized_ = !maximized_; }
    virtual bool isMaximized() const { return maximized_; }
    // The window's own close: with close prevention on it becomes a close request.
    virtual void close() { reportCloseRequest(); }

    bool visible() const { return visible_; }

    void addListener(WindowListener* listener);
    void removeListener(WindowListener* listener);
    const std::vector<WindowListener*>& listeners() const { return listeners_; }

    // The window's close button was pressed while closing is prevented.
    void reportCloseRequest();

protected:
    bool visible_ = false;
    bool preventClose_ = false;
    bool maximized_ = false;

private:
    std::vector<WindowListener*> listeners_;
};

// Ends the process with this code once the event loop regains control; tests replace it.
using ProcessExit = std::function<void(int)>;
ProcessExit& processExit();

} // namespace korvane
