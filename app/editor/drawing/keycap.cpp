#include "editor/drawing/keycap.h"

#include "editor/drawing/keycap_box.h"
#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_texts_source.h"

#include <QResizeEvent>

namespace korvane {

Keycap::Keycap(BehaviorPtr behavior, KeycapStylePtr style, KeycapOptions options, KeycapContent content,
    QWidget* parent)
    : QWidget(parent)
    , behavior_(std::move(behavior))
    , showTooltip_(options.showTooltip)
    , face_(new KeycapFace(std::move(content), std::move(options)))
    , box_(new KeycapBox(std::move(style), face_, this))
{
    resize(box_->size());
    applyTooltip();
}

Keycap::Keycap(BehaviorPtr behavior, KeycapStylePtr style, KeycapOptions options,
    std::shared_ptr<KeycapTextsSource> source, QWidget* parent)
    : Keycap(behavior, std::move(style), std::move(options), source->contentOf(*behavior), parent)
{
    source_ = std::move(source);
    connect(source_.get(), &KeycapTextsSource::changed, this, [this] { setContent(source_->contentOf(*behavior_)); });
}

const KeycapContent& Keycap::content() const
{
    return face_->content();
}

void Keycap::setContent(KeycapContent content)
{
    face_->setContent(std::move(content));
    applyTooltip();
}

void Keycap::setStyle(KeycapStylePtr style)
{
    box_->setStyle(std::move(style));
}

void Keycap::setLabelBackground(std::optional<QColor> background)
{
    face_->setLabelBackground(background);
}

QSize Keycap::sizeHint() const
{
    return box_->sizeHint();
}

void Keycap::resizeEvent(QResizeEvent* event)
{
    box_->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}

void Keycap::applyTooltip()
{
    setToolTip(showTooltip_ ? QString::fromStdString(face_->content().tooltip) : QString());
}

} // namespace korvane
