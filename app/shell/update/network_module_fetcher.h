#pragma once

#include "shell/update/release_fetcher.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace korvane {

// The update check's HTTP client, taken from the network module at the first request: start-up
// maps neither Qt Network nor the TLS, Kerberos and proxy libraries behind it.
class NetworkModuleFetcher final : public ReleaseFetcher {
public:
    // The module sits next to the executable, as the application library does.
    static QString defaultModulePath();

    // Without a path, the default one is found when the module is first needed: finding it looks
    // through every symbol of App, and the fetcher is made while the first frame is built.
    explicit NetworkModuleFetcher(QString modulePath = QString());
    ~NetworkModuleFetcher() override;

    // A module that cannot be loaded fails the request as a network error.
    Cancel get(const QUrl& url, std::chrono::milliseconds timeout, Answered answered, Failed failed) override;

private:
    // Loads the module once; null, with loadError_ set, when that fails.
    ReleaseFetcher* client();

    QString modulePath_;
    std::unique_ptr<ReleaseFetcher> client_;
    std::string loadError_;
    QObject context_;
};

} // namespace korvane
