/*
 * Opens links through the desktop's handler, and openHttpsUrl lets only https addresses with a
 * host reach it.
 */
#include "shell/update/url_launcher.h"

#include "log/app_logger.h"

#include <QDesktopServices>

namespace korvane {

bool UrlLauncher::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool openHttpsUrl(UrlLauncher& launcher, const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        appLogger().warning("Refused to open a link that is not an https address: " + address.toStdString());
        // A refused address is logged and never reaches the launcher.
        return false;
    }
    return launcher.open(url);
}

} // namespace korvane
