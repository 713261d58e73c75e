#pragma once

#include <QObject>
#include <QVariant>

namespace korvane::host {

// A platform plug-in's channel as the application library sees it: a child of the embedder,
// named after the channel, answering handle(method, arguments) and speaking back through `event`.
class PluginChannel : public QObject {
    Q_OBJECT

public:
    PluginChannel(const QString& channelName, QObject* messenger)
        : QObject(messenger)
    {
        setObjectName(channelName);
    }

    // An invalid QVariant answers a method the plug-in does not implement.
    Q_INVOKABLE virtual QVariant handle(const QString& method, const QVariantList& arguments) = 0;

signals:
    void event(const QString& name, const QVariantList& arguments);
};

} // namespace korvane::host
