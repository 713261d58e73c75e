/*
 * Builds the keymap page's command bar and keeps its five buttons' enabled state in step with
 * three inputs: the session flags, the current view and whether the keymap has edits.
 * keymapCommandEnablement turns those inputs into button states without touching any widget.
 * refresh reads the three notifiers, applies that result and shows the Upload badge. Each notifier
 * calls refresh when it changes. Download and reset ask for confirmation before handing work to
 * the async operation controller, while upload, undo and discard act at once.
 */
#include "editor/keymap_page/keymap_command_bar.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "state/dirty_flags.h"
#include "state/editor_selections.h"
#include "state/layers_editor.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"
#include "ui/content_dialog.h"
#include "ui/ui_texts.h"

#include <QToolButton>

namespace korvane {

// Keyboard commands need operations allowed and not edit-only mode; edit commands need operations
// allowed and a dirty keymap. Example: disableOperation false, editOnly true, dirty, LAYER tab not
// shown gives upload, download and reset off, discard on and undo off.
KeymapCommandEnablement keymapCommandEnablement(const SessionFlags& flags, bool keymapIsDirty, bool layerTabShown)
{
    const bool keyboard = !flags.disableOperation && !flags.editOnly;
    const bool edits = !flags.disableOperation && keymapIsDirty;
    return {.upload = keyboard, .download = keyboard, .undo = edits && layerTabShown, .discard = edits, .reset = keyboard};
}

KeymapCommandBar::KeymapCommandBar(ProviderContainer& container, QWidget* parent)
    : CommandBar(parent)
    , container_(container)
    , session_(container.read<SessionStatusNotifier>())
    , view_(container.read<CurrentView>())
    , dirty_(container.watch<EditKeymapIsDirty>())
{
    setObjectName("keymapCommandBar");
    const auto& t = globalTranslations().keymapCommandBar();
    upload_ = addItem("upload", IconGlyph::upload, text(t.upload().button()), text(t.upload().tooltip()),
        [this] { container_.read<AppAsyncOperationController>().flushKeymap(); });
    download_ = addItem("download", IconGlyph::download, text(t.download().button()), text(t.download().tooltip()),
        [this] { download(); });
    addSeparator();
    undo_ = addItem("undo", IconGlyph::undo, text(t.undo().button()), text(t.undo().tooltip()),
        [this] { container_.read<LayersEditor>().undo(); });
    // Discard drops the layer edits and the macro edits together.
    discard_ = addItem("discard", IconGlyph::deleteBin, text(t.clear().button()), text(t.clear().tooltip()), [this] {
        container_.read<LayersEditor>().discard();
        container_.read<MacrosEditor>().discard();
    });
    addSeparator();
    reset_ = addItem("manufactoryReset", IconGlyph::reset, text(t.reset().button()), text(t.reset().tooltip()),
        [this] { reset(); });

    connect(&session_, &Notifier::changed, this, &KeymapCommandBar::refresh);
    connect(&view_, &Notifier::changed, this, &KeymapCommandBar::refresh);
    connect(dirty_.get(), &Notifier::changed, this, &KeymapCommandBar::refresh);
    // One call up front so the buttons match the state before any notifier fires.
    refresh();
}

KeymapCommandBar::~KeymapCommandBar() = default;

void KeymapCommandBar::refresh()
{
    const bool dirty = dirty_->value();
    const auto enabled = keymapCommandEnablement(session_.state().flags, dirty, view_.state() == EditViewType::layer);
    upload_->setEnabled(enabled.upload);
    download_->setEnabled(enabled.download);
    undo_->setEnabled(enabled.undo);
    discard_->setEnabled(enabled.discard);
    reset_->setEnabled(enabled.reset);
    // The badge follows the dirty flag alone, so it stays shown even while Upload is disabled.
    setBadgeVisible(upload_, dirty);
}

void KeymapCommandBar::download()
{
    // With no edits the keymap loads without a dialog; with edits, declining the dialog cancels
    // the download.
    if (dirty_->value() && !showDiscardConfirmDialog(this))
        return;
    container_.read<AppAsyncOperationController>().loadKeymap();
}

void KeymapCommandBar::reset()
{
    const auto& t = globalTranslations().keymapCommandBar();
    if (!showResetConfirmDialog(this, text(t.dialog().button()), text(t.dialog().content())))
        return;
    container_.read<AppAsyncOperationController>().manufactoryResetKeymap();
}

} // namespace korvane
