/*
 * Runs a TLS server on the loopback address that answers every request in one of three fixed ways.
 * start makes a short-lived self-signed certificate with the openssl command, loads it and starts
 * listening. Call start before any client connects, because each accepted socket gets the
 * certificate and key that start stored. Each socket buffers what it reads until a blank line ends
 * a header block, then onRequest writes the chosen answer. The oversized body is fed by pump as
 * encrypted bytes drain, and the drip body by a timer. All connections share the requests_,
 * bodyBytesSent_ and abandoned_ counters.
 */
#include "loopback_https_server.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace updatetest {

namespace {

// Returns an empty array when the file cannot be opened, so a missing PEM file shows up in start
// as a null certificate or key.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Body length announced for the drip answer: at one byte every 20 ms the full body would take 2000
// seconds.
constexpr qint64 dripLength = 100000;

} // namespace

LoopbackHttpsServer::LoopbackHttpsServer(Answer answer)
    : answer_(answer)
{
}

// A socket already freed through deleteLater leaves a null QPointer here, and deleting null does
// nothing.
LoopbackHttpsServer::~LoopbackHttpsServer()
{
    for (const auto& socket : sockets_)
        delete socket.data();
}

bool LoopbackHttpsServer::start()
{
    // The directory and its PEM files are removed when start returns, which is after both have
    // been read into memory.
    QTemporaryDir dir;
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem"), "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    // Fails both when openssl cannot be run or exceeds 30 seconds, and when it exits with an
    // error.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        problem_ = "openssl could not make a certificate: " + openssl.errorString() + " " + openssl.readAllStandardError();
        return false;
    }
    certificate_ = QSslCertificate(readFile(dir.filePath("cert.pem")));
    key_ = QSslKey(readFile(dir.filePath("key.pem")), QSsl::Ec);
    if (certificate_.isNull() || key_.isNull()) {
        problem_ = "the certificate made by openssl does not load";
        return false;
    }
    // Port 0 lets the system choose a free port, which url reads back through serverPort.
    if (!listen(QHostAddress::LocalHost, 0)) {
        problem_ = errorString();
        return false;
    }
    return true;
}

QUrl LoopbackHttpsServer::url(const QString& path) const
{
    return QUrl(QString("https://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

void LoopbackHttpsServer::incomingConnection(qintptr descriptor)
{
    // Listed before the descriptor check; if that check fails the socket is deleted and its
    // QPointer turns null.
    auto* socket = new QSslSocket;
    sockets_.append(socket);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(certificate_);
    socket->setPrivateKey(key_);
    // Shared by pointer so the buffer lives as long as the readyRead handler that owns the copy.
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
        *request += socket->readAll();
        // One request per header block; bodies are never sent by the client here.
        while (true) {
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Drops the block and its four-byte terminator, so several requests arriving in one
            // read are each answered once.
            request->remove(0, end + 4);
            onRequest(socket);
        }
    });
    connect(socket, &QSslSocket::disconnected, socket, [this, socket] {
        // Only the oversized and drip answers set this flag, and pump clears it before its own
        // close, so only closes while a body is still being sent are counted.
        if (socket->property("answering").toBool())
            ++abandoned_;
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void LoopbackHttpsServer::onRequest(QSslSocket* socket)
{
    ++requests_;
    switch (answer_) {
    case Answer::endlessRedirects:
        // Each hop gets a new path from the request count; for example, the third request is
        // redirected to /hop/3.
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + url(QString("/hop/%1").arg(requests_)).toEncoded() + "\r\nContent-Length: 0\r\n\r\n");
        return;
    case Answer::oversized:
        socket->setProperty("answering", true);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
        // Each time encrypted bytes leave, pump refills the queue, so sending follows the client's
        // pace.
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, [this, socket] { pump(socket); });
        pump(socket);
        return;
    case Answer::drip: {
        socket->setProperty("answering", true);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(dripLength) + "\r\n\r\n");
        // Parented to the socket, so the timer dies with it.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket, timer] {
            socket->write(" ");
            if (++bodyBytesSent_ >= dripLength)
                timer->stop();
        });
        timer->start(20);
        return;
    }
    }
}

void LoopbackHttpsServer::pump(QSslSocket* socket)
{
    // Keeps a little ahead of the client, as a real server on a fast line would.
    static const QByteArray chunk(64 * 1024, ' ');
    // Writes 64 KiB chunks until 256 KiB or more is queued, so at most one extra chunk goes past
    // that limit; the full 64 MiB takes 1024 chunks.
    while (socket->encryptedBytesToWrite() + socket->bytesToWrite() < 256 * 1024 && bodyBytesSent_ < oversizedBytes) {
        socket->write(chunk);
        bodyBytesSent_ += chunk.size();
    }
    if (bodyBytesSent_ >= oversizedBytes) {
        socket->setProperty("answering", false);
        socket->disconnectFromHost();
    }
}

} // namespace updatetest
