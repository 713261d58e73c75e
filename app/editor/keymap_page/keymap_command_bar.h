#pragma once

#include "keyboard/online/session_flags.h"

#include "ui/command_bar.h"

#include <QToolButton>

#include <memory>

namespace korvane {

class CurrentView;
class EditKeymapIsDirty;
class ProviderContainer;
class SessionStatusNotifier;

// Which keymap commands may run: the keyboard commands need a free, matching keyboard;
// the edit commands need edits (undo also the LAYER tab).
struct KeymapCommandEnablement {
    bool upload = false;
    bool download = false;
    bool undo = false;
    bool discard = false;
    bool reset = false;

    bool operator==(const KeymapCommandEnablement&) const = default;
};
KeymapCommandEnablement keymapCommandEnablement(const SessionFlags& flags, bool keymapIsDirty, bool layerTabShown);

// Upload, Download | Undo, Discard | Manufacture Reset, for the keymap.
class KeymapCommandBar : public CommandBar {
    Q_OBJECT

public:
    explicit KeymapCommandBar(ProviderContainer& container, QWidget* parent = nullptr);
    ~KeymapCommandBar() override;

    QToolButton* uploadButton() const { return upload_; }
    QToolButton* downloadButton() const { return download_; }
    QToolButton* undoButton() const { return undo_; }
    QToolButton* discardButton() const { return discard_; }
    QToolButton* resetButton() const { return reset_; }
    // The information badge on Upload while the keymap has edits.
    QWidget* uploadBadge() const { return badge(upload_); }

private:
    void refresh();
    void download();
    void reset();

    ProviderContainer& container_;
    SessionStatusNotifier& session_;
    CurrentView& view_;
    std::shared_ptr<EditKeymapIsDirty> dirty_;
    QToolButton* upload_ = nullptr;
    QToolButton* download_ = nullptr;
    QToolButton* undo_ = nullptr;
    QToolButton* discard_ = nullptr;
    QToolButton* reset_ = nullptr;
};

} // namespace korvane
