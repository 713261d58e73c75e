#pragma once

#include "keyboard/online/session_flags.h"
#include "keyboard/presets/preset_type.h"
#include "shell/menus/global_actions.h"

#include <QMenuBar>

#include <map>

class QAction;
class QMenu;

namespace korvane {

class ProviderContainer;
class SessionStatusNotifier;
class WindowManager;

// The application's menu bar: File, Keyboard, Window and Help. On macOS it is the system's
// menu bar with the application menu; elsewhere it sits in the window's own caption row.
// Built once; only a change of the session flags touches the enabling.
class MacosMenuBar : public QMenuBar {
    Q_OBJECT

public:
    MacosMenuBar(ProviderContainer& container, QWidget* dialogParent, QWidget* parent = nullptr);
    ~MacosMenuBar() override;

    QMenu* fileMenu() const { return file_; }
    QMenu* presetMenu() const { return preset_; }
    QMenu* keyboardMenu() const { return keyboard_; }
    QMenu* windowMenu() const { return window_; }
    QMenu* helpMenu() const { return help_; }
    QAction* saveAction() const { return save_; }
    QAction* openAction() const { return open_; }
    QAction* presetAction(PresetType type) const { return presets_.at(type); }
    QAction* uploadAllAction() const { return uploadAll_; }
    QAction* downloadAllAction() const { return downloadAll_; }
    QAction* resetAllAction() const { return resetAll_; }
    QAction* minimizeAction() const { return minimize_; }
    QAction* maximizeAction() const { return maximize_; }
    QAction* checkForUpdatesAction() const { return checkForUpdates_; }
    QAction* docsAction() const { return docs_; }
    // How many times the enabling was applied: once per change of the flags.
    int enablingRebuilds() const { return rebuilds_; }

private:
    void retranslate();
    void updateFlags();
    void applyEnabling();
    void updateWindowEntries();

    GlobalActions actions_;
    SessionStatusNotifier& session_;
    WindowManager& windowManager_;
    SessionFlags flags_;
    int rebuilds_ = 0;
    int localeListener_ = -1;
    QMenu* file_ = nullptr;
    QMenu* preset_ = nullptr;
    QMenu* keyboard_ = nullptr;
    QMenu* window_ = nullptr;
    QMenu* help_ = nullptr;
    QAction* save_ = nullptr;
    QAction* open_ = nullptr;
    std::map<PresetType, QAction*> presets_;
    QAction* uploadAll_ = nullptr;
    QAction* downloadAll_ = nullptr;
    QAction* resetAll_ = nullptr;
    QAction* minimize_ = nullptr;
    QAction* maximize_ = nullptr;
    QAction* bringAllToFront_ = nullptr;
    QAction* checkForUpdates_ = nullptr;
    QAction* docs_ = nullptr;
};

} // namespace korvane
