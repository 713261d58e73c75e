/*
 * Wraps a direct child of the embedder, found by name, as a channel. invoke calls the child's
 * handle slot synchronously and returns its answer. The child's event signal is relayed to the one
 * handler set by onEvent.
 */
#include "platform_channel.h"

namespace korvane {

PlatformChannel* PlatformChannel::find(QObject* engine, const QString& name, QObject* owner)
{
    if (!engine)
        return nullptr;
    // Only direct children match; the new channel is parented to owner, which deletes it.
    QObject* target = engine->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    return target ? new PlatformChannel(target, name, owner) : nullptr;
}

PlatformChannel::PlatformChannel(QObject* target, const QString& name, QObject* owner)
    : QObject(owner)
    , target_(target)
    , name_(name)
{
    // By signature: the host's plug-ins are not types this library knows.
    connect(target, SIGNAL(event(QString, QVariantList)), this, SLOT(relayEvent(QString, QVariantList)));
}

QVariant PlatformChannel::invoke(const QString& method, const QVariantList& arguments) const
{
    QVariant result;
    // target_ is a QPointer, so a destroyed target gives an invalid result instead of a call.
    if (!target_)
        return result;
    QMetaObject::invokeMethod(target_, "handle", Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), Q_ARG(QString, method),
        Q_ARG(QVariantList, arguments));
    return result;
}

void PlatformChannel::relayEvent(const QString& name, const QVariantList& arguments)
{
    // Without a handler, events are dropped.
    if (handler_)
        handler_(name, arguments);
}

} // namespace korvane
