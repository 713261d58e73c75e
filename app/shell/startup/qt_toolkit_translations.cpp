/*
 * Keeps Qt's Japanese qtbase translator installed exactly while the registry's locale is Japanese.
 * The constructor registers a registry listener that hands each change to follow on this object's
 * thread, then applies the current locale at once. follow loads the translator on the first
 * Japanese request only, then installs or removes it. The destructor unregisters the listener and
 * removes the translator if it is still in.
 */
#include "shell/startup/qt_toolkit_translations.h"

#include "i18n/translation_registry.h"
#include "log/app_logger.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace korvane {

QtToolkitTranslations::QtToolkitTranslations(TranslationRegistry& registry, QString directory, QObject* parent)
    : QObject(parent)
    , registry_(registry)
    , directory_(directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(directory))
    , listener_(registry.addListener([guard = QPointer<QtToolkitTranslations>(this)](AppLocale locale, const Translations&) {
        // The registry may be driven from another thread; translators are installed on ours.
        if (guard)
            QMetaObject::invokeMethod(guard.data(), [guard, locale] {
                if (guard)
                    guard->follow(locale);
            });
    }))
{
    follow(registry.currentLocale());
}

QtToolkitTranslations::~QtToolkitTranslations()
{
    registry_.removeListener(listener_);
    if (installed_)
        QCoreApplication::removeTranslator(japanese_.get());
}

void QtToolkitTranslations::follow(AppLocale locale)
{
    const bool wanted = locale == AppLocale::ja;
    // Nothing to do when the wanted state is already in place, for example a change from ja to ja.
    if (wanted == installed_)
        return;
    if (!wanted) {
        QCoreApplication::removeTranslator(japanese_.get());
        installed_ = false;
        return;
    }
    // Loading is tried only once: after a failure, later Japanese requests find no translator and
    // leave installed_ false.
    if (!loadTried_) {
        loadTried_ = true;
        auto translator = std::make_unique<QTranslator>();
        // qtbase holds every text of the widgets this application uses.
        if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_", directory_))
            japanese_ = std::move(translator);
        else
            appLogger().warning("Qt's Japanese translations were not found in " + directory_.toStdString());
    }
    // If installation fails, installed_ stays false, so the next change to Japanese tries again.
    if (japanese_)
        installed_ = QCoreApplication::installTranslator(japanese_.get());
}

} // namespace korvane
