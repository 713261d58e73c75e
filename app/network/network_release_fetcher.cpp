/*
 * Runs one HTTPS GET through QNetworkAccessManager and reports the outcome through one of two
 * callbacks. Every handler attached to the reply and the returned cancel function share one
 * Ending, which holds the collected body and the first reason the request was stopped locally.
 * endWith records that reason and aborts the reply, after which Qt emits finished. The finished
 * handler is the only place that calls answered or failed, so timeouts, refused redirects,
 * oversized bodies and cancels all surface there.
 */
#include "network/network_release_fetcher.h"

#include "shell/update/update_check_error.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include <memory>
#include <optional>

namespace korvane {

namespace {

// Why the request was ended on our side; the reply itself only says "canceled".
struct Ending {
    // Set once, by the first endWith call. Later reasons are dropped, so the earliest cause is the
    // one reported.
    std::optional<UpdateCheckError> reason;
    // Bytes read so far; the body is drained here as it arrives instead of being left in the
    // reply.
    QByteArray body;
};

void endWith(QNetworkReply* reply, Ending& ending, UpdateCheckError reason)
{
    // Keeps the first reason and avoids a second abort, for example when the deadline fires after
    // a refused redirect already ended the request.
    if (ending.reason)
        return;
    ending.reason = std::move(reason);
    // abort makes Qt emit finished, where the stored reason is turned into the failure.
    reply->abort();
}

UpdateCheckError tooLarge()
{
    return UpdateCheckError(UpdateCheckError::Kind::network,
        "The answer is larger than " + std::to_string(ReleaseFetcher::maxBodyBytes) + " bytes.");
}

} // namespace

NetworkReleaseFetcher::NetworkReleaseFetcher(QList<QSslCertificate> extraCaCertificates)
    : extraCaCertificates_(std::move(extraCaCertificates))
{
    // Each redirect is checked below instead of being followed blindly.
    manager_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

bool NetworkReleaseFetcher::mayFollow(const QUrl& target)
{
    // Rejects plain http, other schemes, malformed or relative targets, and targets without a
    // host.
    return target.isValid() && target.scheme() == QLatin1String("https") && !target.host().isEmpty();
}

ReleaseFetcher::Cancel NetworkReleaseFetcher::get(const QUrl& url, std::chrono::milliseconds timeout,
    Answered answered, Failed failed)
{
    QNetworkRequest request(url);
    // The idle time-out ends a silent server; the deadline below ends one that drips bytes.
    request.setTransferTimeout(int(timeout.count()));
    // Past this many redirects Qt fails with TooManyRedirectsError, which the finished handler
    // reports as a network error.
    request.setMaximumRedirectsAllowed(maxRedirects);
    // The request gets its own TLS configuration only when extra certificates are given, and that
    // configuration starts from the default one.
    if (!extraCaCertificates_.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(extraCaCertificates_);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = manager_.get(request);
    // Qt would otherwise buffer the whole body before we see a byte of it.
    reply->setReadBufferSize(64 * 1024);
    // Shared by all handlers below and by the returned cancel function, so it outlives whichever
    // of them runs last.
    auto ending = std::make_shared<Ending>();

    // Parented to the reply, so it is destroyed along with the reply and cannot fire after the
    // reply is gone.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, ending] {
        endWith(reply, *ending, UpdateCheckError(UpdateCheckError::Kind::timeout, "The request took too long."));
    });
    deadline->start(timeout);

    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, ending](const QUrl& target) {
        // A document that is only checked, never trusted, may still not come over plain HTTP.
        if (mayFollow(target)) {
            // Under UserVerifiedRedirectPolicy the redirect proceeds only once this signal is
            // emitted.
            emit reply->redirectAllowed();
            return;
        }
        endWith(reply, *ending,
            UpdateCheckError(UpdateCheckError::Kind::network,
                "Refused redirect to a non-https address: " + target.toString().toStdString()));
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, ending] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Refuses early on a declared length, before any body is read. A missing header still
        // meets the byte count in readyRead.
        if (length.isValid() && length.toLongLong() > maxBodyBytes)
            endWith(reply, *ending, tooLarge());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, ending] {
        // Data that arrives after an ending but before finished is ignored.
        if (ending->reason)
            return;
        // Checked before reading, so the collected body never exceeds maxBodyBytes.
        if (ending->body.size() + reply->bytesAvailable() > maxBodyBytes) {
            endWith(reply, *ending, tooLarge());
            return;
        }
        ending->body += reply->readAll();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
        [reply, ending, answered = std::move(answered), failed = std::move(failed)] {
            // Deferred deletion keeps the reply usable for the rest of this handler, and the
            // deadline timer goes with it.
            reply->deleteLater();
            if (ending->reason) {
                failed(std::make_exception_ptr(*ending->reason));
                return;
            }
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // No HTTP status means no answer arrived. A redirect answer does carry a status, so
            // exceeding maxRedirects is tested separately to fail instead of passing that status
            // on.
            if (!status.isValid() || reply->error() == QNetworkReply::TooManyRedirectsError) {
                // A transfer timeout, or an abort not made through endWith, is reported as a
                // timeout.
                const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError
                    || reply->error() == QNetworkReply::TimeoutError;
                failed(std::make_exception_ptr(
                    UpdateCheckError(timedOut ? UpdateCheckError::Kind::timeout : UpdateCheckError::Kind::network,
                        reply->errorString().toStdString())));
                return;
            }
            // Bytes still buffered that readyRead never took are counted against the limit too.
            if (ending->body.size() + reply->bytesAvailable() > maxBodyBytes) {
                failed(std::make_exception_ptr(tooLarge()));
                return;
            }
            ending->body += reply->readAll();
            // Any HTTP status, including one such as 404, goes to answered together with the body
            // and content type.
            answered(Response{status.toInt(), std::move(ending->body),
                reply->header(QNetworkRequest::ContentTypeHeader).toString()});
        });
    // Held through QPointer, so a cancel after the reply is deleted does nothing. After finished,
    // isRunning is false, so a late cancel records no reason.
    return [reply = QPointer<QNetworkReply>(reply), ending] {
        if (reply && reply->isRunning())
            endWith(reply, *ending, UpdateCheckError(UpdateCheckError::Kind::timeout, "The check took too long."));
    };
}

} // namespace korvane
