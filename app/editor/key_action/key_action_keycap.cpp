#include "editor/key_action/key_action_keycap.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {

namespace {

// The legend of the key a behavior sends, "+" marking modifiers on it.
QString legendOf(const Behavior& behavior, const KeyNameMap& keys)
{
    const auto key = behavior.type() == BehaviorType::modTap ? behavior.secondKey() : behavior.firstKey();
    if (!key)
        return {};
    const HidKey* entry = keys.find(key->code());
    if (!entry)
        return {};
    QString legend = QString::fromStdString(entry->symbol());
    return key->mods() != 0 ? "+" + legend : legend;
}

} // namespace

KeyActionKeycap::KeyActionKeycap(BehaviorPtr behavior, std::shared_ptr<const KeyNameMap> keys, QWidget* parent)
    : QWidget(parent)
    , behavior_(std::move(behavior))
{
    setFixedSize(45, 45);
    if (behavior_ && keys) {
        legend_ = legendOf(*behavior_, *keys);
        label_ = behavior_->type() == BehaviorType::undefined ? QString()
                                                               : QString::fromStdString(behavior_->keycapLabel());
    }
}

void KeyActionKeycap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(2.25, 2.25, -2.25, -2.25);
    QPainterPath path;
    path.addRoundedRect(face, 4, 4);
    painter.fillPath(path, QColor(0x09, 0x09, 0x09));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPath(path);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    const QRectF inner = face.adjusted(2, 2, -2, -2);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), 14), Qt::AlignCenter,
        painter.fontMetrics().elidedText(label_, Qt::ElideRight, static_cast<int>(inner.width())));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(inner.adjusted(0, 12, 0, 0), Qt::AlignCenter,
        painter.fontMetrics().elidedText(legend_, Qt::ElideRight, static_cast<int>(inner.width())));
}

} // namespace korvane
