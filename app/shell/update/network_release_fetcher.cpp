#include "shell/update/network_release_fetcher.h"

#include "shell/update/update_check_error.h"
#include "ui/first_frame.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace korvane {

NetworkReleaseFetcher::NetworkReleaseFetcher()
{
    // Each redirect is checked below instead of being followed blindly.
    manager_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

bool NetworkReleaseFetcher::mayFollow(const QUrl& target)
{
    return target.isValid() && target.scheme() == QLatin1String("https") && !target.host().isEmpty();
}

void NetworkReleaseFetcher::get(const QUrl& url, std::chrono::milliseconds timeout, Answered answered, Failed failed)
{
    // The first request loads the TLS library and reads the certificates on the UI thread; at
    // start-up that waits until the window has its first frame.
    afterFirstFrame(&manager_, [this, url, timeout, answered = std::move(answered), failed = std::move(failed)]() mutable {
        start(url, timeout, std::move(answered), std::move(failed));
    });
}

void NetworkReleaseFetcher::start(const QUrl& url, std::chrono::milliseconds timeout, Answered answered, Failed failed)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    QNetworkReply* reply = manager_.get(request);
    auto refusedRedirect = std::make_shared<QUrl>();

    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, refusedRedirect](const QUrl& target) {
        // A document that is only checked, never trusted, may still not come over plain HTTP.
        if (mayFollow(target)) {
            emit reply->redirectAllowed();
            return;
        }
        *refusedRedirect = target;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, refusedRedirect, answered = std::move(answered), failed = std::move(failed)] {
        reply->deleteLater();
        if (!refusedRedirect->isEmpty()) {
            failed(std::make_exception_ptr(UpdateCheckError(
                UpdateCheckError::Kind::network,
                "Refused redirect to a non-https address: " + refusedRedirect->toString().toStdString())));
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError
                || reply->error() == QNetworkReply::TimeoutError;
            failed(std::make_exception_ptr(
                UpdateCheckError(timedOut ? UpdateCheckError::Kind::timeout : UpdateCheckError::Kind::network,
                                 reply->errorString().toStdString())));
            return;
        }
        answered(Response{status.toInt(), reply->readAll(),
                          reply->header(QNetworkRequest::ContentTypeHeader).toString()});
    });
}

} // namespace korvane
