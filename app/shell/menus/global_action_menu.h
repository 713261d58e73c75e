#pragma once

#include "keyboard/online/session_flags.h"
#include "keyboard/presets/preset_type.h"
#include "shell/menus/global_actions.h"
#include "ui/icon_glyph.h"

#include <QToolButton>

#include <map>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace korvane {

class ProviderContainer;
class SessionStatusNotifier;

// The in-window action menu: a three-dots button whose flyout holds the whole-configuration
// commands in submenus, each entry with an icon and its description as tooltip.
class GlobalActionMenu : public QToolButton {
    Q_OBJECT

public:
    explicit GlobalActionMenu(ProviderContainer& container, QWidget* parent = nullptr);
    ~GlobalActionMenu() override;

    QMenu* flyout() const { return flyout_; }
    QMenu* fileMenu() const { return file_; }
    QMenu* presetMenu() const { return preset_; }
    QMenu* keyboardMenu() const { return keyboard_; }
    // The "Keyboard" entry: a submenu while a keyboard is online, else this disabled plain entry.
    QAction* keyboardSubmenuEntry() const { return keyboardSubmenuEntry_; }
    QAction* keyboardOfflineEntry() const { return keyboardOffline_; }
    QAction* saveAction() const { return save_; }
    QAction* openAction() const { return open_; }
    QAction* presetAction(PresetType type) const { return presets_.at(type); }
    QAction* uploadAllAction() const { return uploadAll_; }
    QAction* downloadAllAction() const { return downloadAll_; }
    QAction* resetAllAction() const { return resetAll_; }
    QAction* checkForUpdatesAction() const { return checkForUpdates_; }

    // Opens the flyout centred on the button, above it where the screen has room, else below.
    void openFlyout();

private:
    QAction* entry(QMenu* menu, IconGlyph icon, std::function<void()> run);
    void retranslate();
    void updateFlags();
    void applyEnabling();
    void applyIcons();

    GlobalActions actions_;
    SessionStatusNotifier& session_;
    SessionFlags flags_;
    int localeListener_ = -1;
    QMenu* flyout_ = nullptr;
    QMenu* file_ = nullptr;
    QMenu* preset_ = nullptr;
    QMenu* keyboard_ = nullptr;
    QAction* keyboardSubmenuEntry_ = nullptr;
    QAction* keyboardOffline_ = nullptr;
    QAction* save_ = nullptr;
    QAction* open_ = nullptr;
    std::map<PresetType, QAction*> presets_;
    QAction* uploadAll_ = nullptr;
    QAction* downloadAll_ = nullptr;
    QAction* resetAll_ = nullptr;
    QAction* checkForUpdates_ = nullptr;
    std::vector<std::pair<QAction*, IconGlyph>> icons_;
};

} // namespace korvane
