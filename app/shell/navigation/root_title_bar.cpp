#include "shell/navigation/root_title_bar.h"

#include "shell/window/window_manager.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace korvane {

RootTitleBar::RootTitleBar(WindowManager& windowManager, QWidget* title, QWidget* actions, QWidget* leading,
                           QWidget* parent)
    : QWidget(parent), windowManager_(windowManager)
{
    setObjectName("rootTitleBar");
    setFixedHeight(height);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    if (leading) {
        // As wide as its entries: the empty rest of the row stays the drag area.
        leading->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        row->addWidget(leading, 0, Qt::AlignVCenter);
    }
    if (title)
        row->addWidget(title, 1);
    else
        row->addStretch(1);
    if (actions)
        row->addWidget(actions, 0, Qt::AlignRight | Qt::AlignVCenter);
}

void RootTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        windowManager_.startDragging();
    QWidget::mousePressEvent(event);
}

void RootTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        windowManager_.toggleMaximized();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace korvane
