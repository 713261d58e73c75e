#include "startup_steps.h"

#include "log/app_logger.h"
#include "model/profile/keyboard_model.h"
#include "ui/license_registry.h"

#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QWidget>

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
    QStringList languages = QLocale::system().uiLanguages();
    bool japanese = !languages.isEmpty() && languages.first().startsWith("ja");
    return japanese ? "AppLocale.ja" : "AppLocale.en";
}

void registerKeycapFont()
{
    initKeycapFontResource();
    for (const char* weight : {"400", "500", "600", "700"}) {
        QString path = QString(":/assets/fonts/barlow-latin-%1-normal.woff2").arg(weight);
        int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            appLogger().warning("The keycap font could not be loaded: " + path.toStdString());
            continue;
        }
        auto families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            loadedFamily() = families.first().toStdString();
    }
    LicenseRegistry::addLicense([] {
        QFile file(":/assets/fonts/OFL.txt");
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<LicenseEntry>{};
        return std::vector<LicenseEntry>{{{"@fontsource/barlow"}, QString::fromUtf8(file.readAll())}};
    });
}

std::string keycapFontFamily()
{
    return loadedFamily();
}

void buildKeyboardModels()
{
    keyboardModelList().fill();
}

QWidget* wrapInTranslationProvider(QWidget* child)
{
    return child;
}

} // namespace korvane
