/*
 * Registers a translation listener that queues rebuild on the view's thread through invokeMethod.
 * A QPointer guard keeps a destroyed view from being called. The destructor removes the listener
 * again.
 */
#include "shell/settings_page/locale_follower.h"

#include "i18n/translation_registry.h"

namespace korvane {

LocaleFollower::LocaleFollower(QObject* view, std::function<void()> rebuild)
{
    QPointer<QObject> guard(view);
    listener_ = TranslationRegistry::instance().addListener(
        [guard, rebuild = std::move(rebuild)](AppLocale, const Translations&) {
            if (guard)
                QMetaObject::invokeMethod(guard.data(), rebuild, Qt::QueuedConnection);
        });
}

LocaleFollower::~LocaleFollower()
{
    TranslationRegistry::instance().removeListener(listener_);
}

} // namespace korvane
