#pragma once

#include "shell/menus/global_menu_entries.h"
#include "ui/icon_glyph.h"

#include <QToolButton>

#include <utility>
#include <vector>

namespace korvane {

// The in-window action menu: a three-dots button whose flyout holds the whole-configuration
// commands in submenus, each entry with an icon and its description as tooltip.
class GlobalActionMenu : public QToolButton, public GlobalMenuEntries {
    Q_OBJECT

public:
    explicit GlobalActionMenu(ProviderContainer& container, QWidget* parent = nullptr);
    ~GlobalActionMenu() override;

    QMenu* flyout() const { return flyout_; }
    // The "Keyboard" entry: a submenu while a keyboard is online, else this disabled plain entry.
    QAction* keyboardSubmenuEntry() const { return keyboardSubmenuEntry_; }
    QAction* keyboardOfflineEntry() const { return keyboardOffline_; }

    // Opens the flyout centred on the button, above it where the screen has room, else below.
    void openFlyout();

private:
    QAction* entry(QMenu* menu, IconGlyph icon, std::function<void()> run);
    void retranslate() override;
    void applyEnabling() override;
    void applyIcons();

    QMenu* flyout_ = nullptr;
    QAction* keyboardSubmenuEntry_ = nullptr;
    QAction* keyboardOffline_ = nullptr;
    std::vector<std::pair<QAction*, IconGlyph>> icons_;
};

} // namespace korvane
