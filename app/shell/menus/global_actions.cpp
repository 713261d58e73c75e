/*
 * Turns the session flags into the enabling of both menus and runs the whole-configuration
 * commands. Each command first asks its question in a dialog on the dialog parent, then, on a yes,
 * hands the work to the AppAsyncOperationController read from the container. Open and preset
 * loading ask only when the edit state is dirty, while save, the update check and the docs ask
 * nothing. The two enabling functions take no other input; the menu bar folds the
 * running-operation flag into every entry, whereas the action menu puts it on its button alone.
 */
#include "shell/menus/global_actions.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "shell/update/documentation_site.h"
#include "shell/update/update_check_dialog.h"
#include "shell/update/url_launcher.h"
#include "state/dirty_flags.h"
#include "state/provider_container.h"
#include "ui/content_dialog.h"
#include "ui/ui_texts.h"

#include <QWidget>

namespace korvane {

MenuBarEnablement menuBarEnablement(const SessionFlags& flags)
{
    const bool free = !flags.disableOperation;
    // Upload and reset write the whole configuration to the keyboard, so they need a connected
    // keyboard, a loaded configuration and no edit-only mode. For example, with the keyboard
    // online, a configuration loaded and editOnly true, uploadAll is false while downloadAll stays
    // true.
    const bool keyboardWrite = free && flags.korvaneIsOnline && flags.configIsLoaded && !flags.editOnly;
    return {.save = free && flags.configIsLoaded,
        .open = free,
        .presets = free,
        .uploadAll = keyboardWrite,
        .downloadAll = free && flags.korvaneIsOnline,
        .resetAll = keyboardWrite};
}

ActionMenuEnablement actionMenuEnablement(const SessionFlags& flags)
{
    const bool write = flags.configIsLoaded && !flags.editOnly;
    // Only the button carries the busy flag here. Open, presets and download are unconditional,
    // and keyboardSubmenu alone carries the online flag.
    return {.button = !flags.disableOperation,
        .save = flags.configIsLoaded,
        .open = true,
        .presets = true,
        .keyboardSubmenu = flags.korvaneIsOnline,
        .uploadAll = write,
        .downloadAll = true,
        .resetAll = write};
}

bool confirmDiscardIfDirty(QWidget* parent, ProviderContainer& container)
{
    // A clean edit state needs no question, so the caller goes on at once; otherwise the dialog's
    // answer decides.
    if (!container.watch<EditStateIsDirty>()->value())
        return true;
    return showDiscardConfirmDialog(parent);
}

GlobalActions::GlobalActions(ProviderContainer& container, QWidget* dialogParent)
    : container_(container)
    , dialogParent_(dialogParent)
{
}

void GlobalActions::save()
{
    container_.read<AppAsyncOperationController>().saveToFile();
}

void GlobalActions::open()
{
    // Loading replaces the edited configuration, so unsaved edits are confirmed first; a refusal
    // leaves everything as it is.
    if (confirmDiscardIfDirty(dialogParent_, container_))
        container_.read<AppAsyncOperationController>().loadFromFile();
}

void GlobalActions::loadPreset(PresetType type)
{
    if (confirmDiscardIfDirty(dialogParent_, container_))
        container_.read<AppAsyncOperationController>().loadFromPreset(type);
}

void GlobalActions::uploadAll()
{
    const auto& t = globalTranslations().globalActionMenu().keyboard().upload().dialog();
    // Nothing is sent to the keyboard unless the user confirms; the button text and content come
    // from the current translation.
    if (showConfirmDialog(dialogParent_, text(t.button()), text(t.content())))
        container_.read<AppAsyncOperationController>().flushConfigAll();
}

void GlobalActions::downloadAll()
{
    const auto& t = globalTranslations().globalActionMenu().keyboard().download().dialog();
    if (showConfirmDialog(dialogParent_, text(t.button()), text(t.content())))
        container_.read<AppAsyncOperationController>().loadConfigAll();
}

void GlobalActions::resetAll()
{
    const auto& t = globalTranslations().globalActionMenu().keyboard().reset().dialog();
    // Reset asks through its own reset dialog rather than the plain confirm dialog used by upload
    // and download.
    if (showResetConfirmDialog(dialogParent_, text(t.button()), text(t.content())))
        container_.read<AppAsyncOperationController>().manufactoryResetAll();
}

void GlobalActions::checkForUpdates()
{
    showUpdateCheckDialog(dialogParent_, container_);
}

void GlobalActions::openDocs()
{
    // Opens the documentation site's root path through the container's UrlLauncher.
    container_.read<UrlLauncher>().open(QUrl(documentationSiteUrl("/")));
}

} // namespace korvane
