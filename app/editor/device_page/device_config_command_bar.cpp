/*
 * Builds the device settings' command bar with four buttons and keeps their enabled states and
 * Upload's badge in step with the session flags and the dirty flag. refresh runs once at
 * construction and again whenever the session or the dirty value signals a change. Upload,
 * Download and Manufacture Reset go through the operation controller, fetched from the container
 * only when one of them runs; Discard goes straight to the editor. Download and reset ask for
 * confirmation first, Download only when there are unsaved edits.
 */
#include "editor/device_page/device_config_command_bar.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "state/device_config_editor.h"
#include "state/dirty_flags.h"
#include "state/provider_container.h"
#include "ui/content_dialog.h"
#include "ui/ui_texts.h"
#include <QToolButton>

namespace korvane {

DeviceConfigCommandBar::DeviceConfigCommandBar(ProviderContainer& container, QWidget* parent)
    : CommandBar(parent)
    , container_(container)
    , session_(container.read<SessionStatusNotifier>())
    , editor_(container.read<DeviceConfigEditor>())
    , dirty_(container.watch<DeviceConfigIsDirty>())
{
    setObjectName("deviceConfigCommandBar");
    const auto& t = globalTranslations().deviceConfigCommandBar();
    // Upload flushes the settings at once, with no confirmation.
    upload_ = addItem("upload", IconGlyph::upload, text(t.upload().button()), text(t.upload().tooltip()),
        [this] { operations().flushDeviceConfig(); });
    download_ = addItem("download", IconGlyph::download, text(t.download().button()), text(t.download().tooltip()),
        [this] { download(); });
    addSeparator();
    discard_ = addItem("discard", IconGlyph::deleteBin, text(t.clear().button()), text(t.clear().tooltip()),
        [this] { editor_.discard(); });
    addSeparator();
    reset_ = addItem("manufactoryReset", IconGlyph::reset, text(t.reset().button()), text(t.reset().tooltip()),
        [this] { manufactoryReset(); });

    connect(&session_, &Notifier::changed, this, &DeviceConfigCommandBar::refresh);
    connect(dirty_.get(), &Notifier::changed, this, &DeviceConfigCommandBar::refresh);
    // Sets the starting state, since neither signal has fired yet.
    refresh();
}

DeviceConfigCommandBar::~DeviceConfigCommandBar() = default;

AppAsyncOperationController& DeviceConfigCommandBar::operations()
{
    return container_.read<AppAsyncOperationController>();
}

bool DeviceConfigCommandBar::showsDirtyBadge() const
{
    return !badge(upload_)->isHidden();
}

void DeviceConfigCommandBar::refresh()
{
    const SessionFlags& flags = session_.state().flags;
    const bool dirty = dirty_->value();
    // Keyboard commands need an operable session that is not edit-only; Discard needs only an
    // operable session and unsaved edits, so it stays usable in edit-only mode.
    const bool keyboardCommands = !flags.disableOperation && !flags.editOnly;
    upload_->setEnabled(keyboardCommands);
    download_->setEnabled(keyboardCommands);
    reset_->setEnabled(keyboardCommands);
    discard_->setEnabled(!flags.disableOperation && dirty);
    // The badge shows whenever there are unsaved edits, even while Upload itself is disabled.
    setBadgeVisible(upload_, dirty);
}

void DeviceConfigCommandBar::download()
{
    // With no unsaved edits the download starts at once; with some, refusing the dialog keeps the
    // edits and loads nothing.
    if (dirty_->value() && !showDiscardConfirmDialog(window()))
        return;
    operations().loadDeviceConfig();
}

void DeviceConfigCommandBar::manufactoryReset()
{
    const auto& t = globalTranslations().deviceConfigCommandBar().dialog();
    // Declining returns before the operation controller is even fetched.
    if (!showResetConfirmDialog(window(), text(t.button()), text(t.content())))
        return;
    operations().manufactoryResetDeviceConfig();
}

} // namespace korvane
