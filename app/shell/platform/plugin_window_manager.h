/*
 * Declares a WindowManager whose every override is forwarded to a platform channel held by
 * reference.
 */
#pragma once

#include "shell/window/window_manager.h"

namespace korvane {

class PlatformChannel;

// The main window through the host's "window_manager" plug-in.
class PluginWindowManager final : public WindowManager {
public:
    explicit PluginWindowManager(PlatformChannel& channel);

    void ensureInitialized() override;
    void waitUntilReadyToShow(const WindowOptions& options, std::function<void()> ready) override;
    bool isMinimized() const override;
    void restore() override;
    void show() override;
    void focus() override;
    void setPreventClose(bool prevent) override;
    bool isPreventClose() const override;
    void destroy(std::function<void()> done) override;
    void startDragging() override;
    void minimize() override;
    void toggleMaximized() override;
    bool isMaximized() const override;
    void startResizing(Qt::Edges edges) override;
    void close() override;

private:
    // Held by reference, so the channel must outlive this manager; the constructor also registers
    // an event handler that captures this.
    PlatformChannel& channel_;
};

} // namespace korvane
