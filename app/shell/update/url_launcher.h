#pragma once

#include <QUrl>

namespace korvane {

class ProviderContainer;

// urlLauncherProvider: opens an address in the external browser. Tests hand in one that records.
class UrlLauncher {
public:
    static constexpr const char* providerName = "urlLauncherProvider";

    virtual ~UrlLauncher() = default;
    // Hands the address to the platform; false when it could not.
    virtual bool open(const QUrl& url);
};

// Opens a link that came from outside (the latest-version document) only when it is an https
// address with a host; anything else is logged and not opened.
bool openHttpsUrl(UrlLauncher& launcher, const QString& address);

} // namespace korvane
