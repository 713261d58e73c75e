#pragma once

#include "keyboard/online/session_flags.h"
#include "keyboard/presets/preset_type.h"

#include <array>

class QWidget;

namespace korvane {

class ProviderContainer;

// Which entries of the window's menu bar may run now.
struct MenuBarEnablement {
    bool save = false;
    bool open = false;
    bool presets = false;
    bool uploadAll = false;
    bool downloadAll = false;
    bool resetAll = false;

    bool operator==(const MenuBarEnablement&) const = default;
};
MenuBarEnablement menuBarEnablement(const SessionFlags& flags);

// The in-window action menu's own enabling; its button is disabled while an operation runs.
struct ActionMenuEnablement {
    bool button = false;
    bool save = false;
    bool open = false;
    bool presets = false;
    bool keyboardSubmenu = false;
    bool uploadAll = false;
    bool downloadAll = false;
    bool resetAll = false;

    bool operator==(const ActionMenuEnablement&) const = default;
};
ActionMenuEnablement actionMenuEnablement(const SessionFlags& flags);

// The presets in menu order: the Windows pair, then the macOS pair.
inline constexpr std::array<PresetType, 4> presetMenuOrder{PresetType::windowsJis, PresetType::windowsUs,
    PresetType::macosJis, PresetType::macosUs};

// Asks before edits are replaced; true at once when nothing is edited.
bool confirmDiscardIfDirty(QWidget* parent, ProviderContainer& container);

// The whole-configuration commands behind both menus: the questions, then the operation.
// The operations report their own results (busy overlay, info bars).
class GlobalActions {
public:
    GlobalActions(ProviderContainer& container, QWidget* dialogParent);

    void save();
    void open();
    void loadPreset(PresetType type);
    void uploadAll();
    void downloadAll();
    void resetAll();
    void checkForUpdates();
    void openDocs();

private:
    ProviderContainer& container_;
    QWidget* dialogParent_;
};

} // namespace korvane
