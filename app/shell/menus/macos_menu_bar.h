#pragma once

#include "shell/menus/global_menu_entries.h"

#include <QMenuBar>

#include <map>

class QShortcut;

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
    QAction* docsAction() const { return docs_; }
    // File > Quit off macOS, where the platform has no application menu: the window's close.
    QAction* quitAction() const { return quit_; }
    // How many times the enabling was applied: once per change of the flags.
    int enablingRebuilds() const { return rebuilds_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate() override;
    void setMenuTitle(QMenu* menu, const QString& title);
    // Opens the menu of `letter` (F, K, W, H), as Alt and that letter do.
    bool openMenuOf(QChar letter);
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
    QAction* quit_ = nullptr;
    // Alt and the letter of a menu whose title lacks it.
    std::map<QMenu*, QShortcut*> altShortcuts_;
};

} // namespace korvane
