#include "shell/load_page/width_switch.h"

#include "ui/first_frame.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace korvane {

WidthSwitch::WidthSwitch(int threshold, Builder build, QWidget* parent)
    : QWidget(parent)
    , threshold_(threshold)
    , build_(std::move(build))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    wideChild_ = build_(true, this);
    layout->addWidget(wideChild_);
    // The window opens wide: the narrow child waits until the switch has painted once, unless a
    // narrow width asks for it before.
    afterFirstPaintOf(this, [this] { buildNarrow(); });
}

void WidthSwitch::buildNarrow()
{
    if (narrowChild_)
        return;
    narrowChild_ = build_(false, this);
    // Hidden or shown before it joins the layout, which would otherwise show it a turn later.
    narrowChild_->setVisible(!wide_);
    layout()->addWidget(narrowChild_);
}

void WidthSwitch::show(bool wide)
{
    buildNarrow();
    wide_ = wide;
    wideChild_->setVisible(wide);
    narrowChild_->setVisible(!wide);
    updateGeometry();
}

void WidthSwitch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= threshold_;
    if (wide != wide_)
        show(wide);
}

// Narrow enough to be laid out stacked.
QSize WidthSwitch::minimumSizeHint() const
{
    return {0, layout()->minimumSize().height()};
}

} // namespace korvane
