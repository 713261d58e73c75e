#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

namespace korvane {

// One of the host's plug-in channels, found by name among the embedder's children. A call is
// the channel's handle(method, arguments); the platform speaks back through its event signal.
class PlatformChannel : public QObject {
    Q_OBJECT

public:
    using EventHandler = std::function<void(const QString& name, const QVariantList& arguments)>;

    // Nothing when the host registered no such channel.
    static PlatformChannel* find(QObject* engine, const QString& name, QObject* owner);

    QString name() const { return name_; }
    // An invalid QVariant when the channel is gone or does not answer.
    QVariant invoke(const QString& method, const QVariantList& arguments = {}) const;
    void onEvent(EventHandler handler) { handler_ = std::move(handler); }

private slots:
    void relayEvent(const QString& name, const QVariantList& arguments);

private:
    PlatformChannel(QObject* target, const QString& name, QObject* owner);

    QPointer<QObject> target_;
    QString name_;
    EventHandler handler_;
};

} // namespace korvane
