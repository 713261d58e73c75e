#include "shell/load_page/width_switch.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace korvane {

WidthSwitch::WidthSwitch(int threshold, Builder build, QWidget* parent)
    : QWidget(parent), threshold_(threshold), build_(std::move(build))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild(true);
}

void WidthSwitch::rebuild(bool wide)
{
    wide_ = wide;
    delete child_;
    child_ = build_(wide, this);
    layout()->addWidget(child_);
    updateGeometry();
}

void WidthSwitch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= threshold_;
    if (wide != wide_)
        rebuild(wide);
}

int WidthSwitch::heightForWidth(int width) const
{
    return layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : layout()->sizeHint().height();
}

QSize WidthSwitch::sizeHint() const { return layout()->sizeHint(); }

// Narrow enough to be laid out stacked.
QSize WidthSwitch::minimumSizeHint() const { return {0, layout()->minimumSize().height()}; }

} // namespace korvane
