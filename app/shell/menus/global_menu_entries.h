#pragma once

#include "keyboard/online/session_flags.h"
#include "keyboard/presets/preset_type.h"
#include "shell/menus/global_actions.h"

#include <map>

class QAction;
class QMenu;
class QObject;

namespace korvane {

class ProviderContainer;
class SessionStatusNotifier;

// What both menus hold: the whole-configuration commands, the File, Preset and Keyboard entries
// that run them, and the session flags their enabling follows.
class GlobalMenuEntries {
public:
    QMenu* fileMenu() const { return file_; }
    QMenu* presetMenu() const { return preset_; }
    QMenu* keyboardMenu() const { return keyboard_; }
    QAction* saveAction() const { return save_; }
    QAction* openAction() const { return open_; }
    QAction* presetAction(PresetType type) const { return presets_.at(type); }
    QAction* uploadAllAction() const { return uploadAll_; }
    QAction* downloadAllAction() const { return downloadAll_; }
    QAction* resetAllAction() const { return resetAll_; }
    QAction* checkForUpdatesAction() const { return checkForUpdates_; }

protected:
    GlobalMenuEntries(ProviderContainer& container, QWidget* dialogParent);
    ~GlobalMenuEntries();

    virtual void retranslate() = 0;
    virtual void applyEnabling() = 0;
    // The end of the menu's construction: texts now and on every change of the language, enabling
    // now and on every change of the session flags, for as long as `owner` lives.
    void followLanguageAndSession(QObject* owner);

    GlobalActions actions_;
    SessionFlags flags_;
    QMenu* file_ = nullptr;
    QMenu* preset_ = nullptr;
    QMenu* keyboard_ = nullptr;
    QAction* save_ = nullptr;
    QAction* open_ = nullptr;
    std::map<PresetType, QAction*> presets_;
    QAction* uploadAll_ = nullptr;
    QAction* downloadAll_ = nullptr;
    QAction* resetAll_ = nullptr;
    QAction* checkForUpdates_ = nullptr;

private:
    void updateFlags();

    SessionStatusNotifier& session_;
    int localeListener_ = -1;
};

} // namespace korvane
