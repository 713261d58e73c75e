/*
 * Builds PackageInfo from the QCoreApplication name, version and "buildNumber" property, and uses
 * the compile-time KORVANE_ value for each field that comes back empty.
 */
#include "keyboard/version/package_info.h"

#include <QCoreApplication>
#include <QVariant>

namespace korvane {

namespace {

std::string orDefault(const QString& value, const char* fallback)
{
    return value.isEmpty() ? std::string(fallback) : value.toStdString();
}

} // namespace

PackageInfo PackageInfo::fromApplication()
{
    QString buildNumber;
    // Before an application object exists, instance() is null, so the build number stays empty and
    // takes the fallback.
    if (auto* app = QCoreApplication::instance())
        buildNumber = app->property("buildNumber").toString();
    return PackageInfo{orDefault(QCoreApplication::applicationName(), KORVANE_APP_NAME),
        orDefault(QCoreApplication::applicationVersion(), KORVANE_APP_VERSION),
        orDefault(buildNumber, KORVANE_BUILD_NUMBER)};
}

std::string PackageInfo::toString() const
{
    return "PackageInfo(appName: " + appName + ", version: " + version + ", buildNumber: " + buildNumber + ")";
}

} // namespace korvane
