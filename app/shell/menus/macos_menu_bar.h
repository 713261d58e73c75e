#pragma once

#include "shell/menus/global_menu_entries.h"

#include <QMenuBar>

namespace korvane {

class WindowManager;

// The application's menu bar: File, Keyboard, Window and Help. On macOS it is the system's
// menu bar with the application menu; elsewhere it sits in the window's own caption row.
// Built once; only a change of the session flags touches the enabling.
class MacosMenuBar : public QMenuBar, public GlobalMenuEntries {
    Q_OBJECT

public:
    MacosMenuBar(ProviderContainer& container, QWidget* dialogParent, QWidget* parent = nullptr);
    ~MacosMenuBar() override;

    QMenu* windowMenu() const { return window_; }
    QMenu* helpMenu() const { return help_; }
    QAction* minimizeAction() const { return minimize_; }
    QAction* maximizeAction() const { return maximize_; }
    QAction* docsAction() const { return docs_; }
    // How many times the enabling was applied: once per change of the flags.
    int enablingRebuilds() const { return rebuilds_; }

private:
    void retranslate() override;
    void applyEnabling() override;
    void updateWindowEntries();

    WindowManager& windowManager_;
    int rebuilds_ = 0;
    QMenu* window_ = nullptr;
    QMenu* help_ = nullptr;
    QAction* minimize_ = nullptr;
    QAction* maximize_ = nullptr;
    QAction* bringAllToFront_ = nullptr;
    QAction* docs_ = nullptr;
};

} // namespace korvane
