#include "startup_steps.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/operations/background_work_pool.h"
#include "log/app_logger.h"
#include "model/profile/keyboard_model.h"
#include "state/translation_provider.h"
#include "ui/license_registry.h"
#include "ui/ui_assets.h"
#include "ui/ui_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

// Pulls the embedded font into whichever executable starts the application.
static void initKeycapFontResource()
{
    Q_INIT_RESOURCE(keycap_font);
}

namespace korvane {

namespace {
std::string& loadedFamily()
{
    static std::string family;
    return family;
}
} // namespace

std::string adoptDeviceLocale()
{
    auto& registry = TranslationRegistry::instance();
    registry.setSystemLocaleSource(qtSystemLocale);
    std::optional<AppLocale> adopted;
    registry.adoptDeviceLocale([&adopted](AppLocale locale) { adopted = locale; });
    // The controls' own texts come from the same tables, read when they are shown.
    setUiTextResolver([](const char* key) {
        TranslationValue value = globalTranslations()[key];
        return value.isText() ? QString::fromStdString(value.text()) : QString();
    });
    return toString(adopted.value_or(registry.currentLocale()));
}

void registerKeycapFont()
{
    initKeycapFontResource();
    LicenseRegistry::addLicense([] {
        QFile file(":/assets/fonts/OFL.txt");
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<LicenseEntry>{};
        // The package joins its per-file copyright notices into one line: one notice a line here.
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QRegularExpression(" (?=Barlow-\\w+\\.ttf:)"), "\n");
        return std::vector<LicenseEntry>{{{"Barlow (@fontsource/barlow)"}, text, "OFL-1.1"}};
    });
}

void loadKeycapFont()
{
    // Only keycaps use it, and no keycap shows before a configuration is loaded: the font database
    // (thread-safe) takes it on a worker thread while the UI thread goes on with the first frame.
    QtConcurrent::run(&backgroundWorkPool(), [] {
        std::string family;
        for (const char* weight : {"400", "500", "600", "700"}) {
            QString path = QString(":/assets/fonts/barlow-latin-%1-normal.woff2").arg(weight);
            int id = QFontDatabase::addApplicationFont(path);
            if (id < 0) {
                appLogger().warning("The keycap font could not be loaded: " + path.toStdString());
                continue;
            }
            auto families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                family = families.first().toStdString();
        }
        return family;
    }).then(QCoreApplication::instance(), [](const std::string& family) {
        if (!family.empty())
            loadedFamily() = family;
    });
}

void prepareFontsInBackground()
{
    // The first text on screen would otherwise read fontconfig's configuration and list every
    // installed font on the UI thread (about 10 ms), after the window is built. The database is
    // shared and locked: a text drawn before the worker is done waits only for the rest of it.
    backgroundWorkPool().start([] {
        QFontDatabase::families();
        // The system font's fallback families are kept by the database as well.
        QFontMetrics(QFont()).height();
    });
}

std::string keycapFontFamily()
{
    return loadedFamily();
}

void setApplicationIcon()
{
    QApplication::setWindowIcon(applicationIcon());
}

void buildKeyboardModels()
{
    keyboardModelList().fill();
}

QWidget* wrapInTranslationProvider(QWidget* child)
{
    auto* scope = new QWidget;
    new TranslationProvider(TranslationRegistry::instance(), scope);
    auto* layout = new QVBoxLayout(scope);
    layout->setContentsMargins(0, 0, 0, 0);
    child->setParent(scope);
    layout->addWidget(child);
    return scope;
}

} // namespace korvane
