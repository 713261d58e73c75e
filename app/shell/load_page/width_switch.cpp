#include "shell/load_page/width_switch.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace korvane {

WidthSwitch::WidthSwitch(int threshold, const Builder& build, QWidget* parent)
    : QWidget(parent), threshold_(threshold)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    wideChild_ = build(true, this);
    narrowChild_ = build(false, this);
    layout->addWidget(wideChild_);
    layout->addWidget(narrowChild_);
    narrowChild_->hide();
}

void WidthSwitch::show(bool wide)
{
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
QSize WidthSwitch::minimumSizeHint() const { return {0, layout()->minimumSize().height()}; }

} // namespace korvane
