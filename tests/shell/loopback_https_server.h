#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QUrl>

#include <functional>

namespace updatetest {

// An HTTPS server on 127.0.0.1 only, with a certificate made for the run (openssl), that answers
// every request the way the test chose. Nothing leaves the machine.
class LoopbackHttpsServer final : public QTcpServer {
public:
    enum class Answer {
        oversized, // 200 without a length, then 64 MB as fast as the client takes it
        drip, // 200 with a length, then one byte every 20 ms
        endlessRedirects, // 302 to the next address, without end
    };

    explicit LoopbackHttpsServer(Answer answer);
    ~LoopbackHttpsServer() override;

    // False, with the reason in `problem`, when no certificate could be made.
    bool start();
    QString problem() const { return problem_; }

    QUrl url(const QString& path = "/docs/download/latest.json") const;
    QSslCertificate certificate() const { return certificate_; }

    int requests() const { return requests_; }
    qint64 bodyBytesSent() const { return bodyBytesSent_; }
    // Connections the client closed before the answer was complete.
    int abandoned() const { return abandoned_; }

    static constexpr qint64 oversizedBytes = qint64(64) << 20;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void onRequest(QSslSocket* socket);
    void pump(QSslSocket* socket);

    Answer answer_;
    QSslCertificate certificate_;
    QSslKey key_;
    QString problem_;
    int requests_ = 0;
    qint64 bodyBytesSent_ = 0;
    int abandoned_ = 0;
    QList<QPointer<QSslSocket>> sockets_;
};

} // namespace updatetest
