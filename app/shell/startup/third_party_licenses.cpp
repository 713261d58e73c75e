/*
 * Registers a licence provider for the third-party components: each component's name, licence name
 * and text, taken from embedded resources. The entries are built only when the provider is called.
 * For each component, its text files are read and joined with blank lines, and missing or empty
 * files are skipped. A component with no text at all gets a sentence that names its licence
 * instead.
 */
#include "shell/startup/third_party_licenses.h"

#include "ui/license_registry.h"

#include <QFile>

#include <vector>

// Pulls the embedded texts into whichever executable starts the application.
static void initThirdPartyLicenseResource()
{
    // The resource must be initialised before the provider reads any ":/licenses/" path.
    Q_INIT_RESOURCE(third_party_licenses);
}

namespace korvane {

namespace {

struct Component {
    const char* name;
    const char* license;
    // Embedded texts, joined in this order: the licence itself first where the package's
    // copyright file only names it.
    std::vector<const char*> texts;
};

const std::vector<Component>& components()
{
    static const std::vector<Component> list{
        {"Qt", "LGPL-3.0", {"lgpl-3", "gpl-3", "qt-base", "qt-svg"}},
        {"hidapi", "GPL-3.0 or BSD-3-Clause or HIDAPI", {"hidapi"}},
        {"nlohmann-json", "MIT", {"nlohmann-json"}},
        {"spdlog", "MIT", {"spdlog"}},
        {"fmt", "MIT", {"fmt"}},
    };
    return list;
}

QString embeddedText(const char* id)
{
    QFile file(QStringLiteral(":/licenses/%1.txt").arg(id));
    // A file that cannot be opened yields an empty string, which the caller treats as absent.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void registerThirdPartyLicenses()
{
    initThirdPartyLicenseResource();
    LicenseRegistry::addLicense([] {
        std::vector<LicenseEntry> entries;
        for (const Component& component : components()) {
            QStringList parts;
            for (const char* id : component.texts)
                if (QString text = embeddedText(id); !text.isEmpty())
                    parts << text;
            QString text = parts.join(QStringLiteral("\n\n"));
            // For example, if none of Qt's four texts is embedded, its entry reads "Qt is used
            // under the LGPL-3.0 licence; ...".
            if (text.isEmpty())
                text = QStringLiteral("%1 is used under the %2 licence; its text was not at hand when this build was made.")
                           .arg(component.name, component.license);
            entries.push_back({{component.name}, text, component.license});
        }
        return entries;
    });
}

} // namespace korvane
