/*
 * Holds what both menus share: the command object, the session notifier and the last flags seen. A
 * derived menu builds its entries and then calls followLanguageAndSession, which applies texts and
 * enabling once and then reapplies them on each change of language or session.
 */
#include "shell/menus/global_menu_entries.h"

#include "i18n/translation_registry.h"
#include "keyboard/online/session_status_notifier.h"
#include "state/provider_container.h"

#include <QPointer>

namespace korvane {

GlobalMenuEntries::GlobalMenuEntries(ProviderContainer& container, QWidget* dialogParent)
    : actions_(container, dialogParent)
    , session_(container.read<SessionStatusNotifier>())
{
}

GlobalMenuEntries::~GlobalMenuEntries()
{
    TranslationRegistry::instance().removeListener(localeListener_);
}

void GlobalMenuEntries::followLanguageAndSession(QObject* owner)
{
    retranslate();
    // The guard lets the language listener skip retranslate once owner is gone.
    QPointer<QObject> guard(owner);
    localeListener_ = TranslationRegistry::instance().addListener([this, guard](AppLocale, const Translations&) {
        if (guard)
            retranslate();
    });
    QObject::connect(&session_, &Notifier::changed, owner, [this] { updateFlags(); });
    flags_ = session_.state().flags;
    applyEnabling();
}

void GlobalMenuEntries::updateFlags()
{
    const SessionFlags next = session_.state().flags;
    // Unchanged flags skip applyEnabling, so a notifier change that leaves the flags equal causes
    // no rebuild.
    if (next == flags_)
        return;
    flags_ = next;
    applyEnabling();
}

} // namespace korvane
