#include "shell/navigation/root_title_bar.h"

#include "shell/window/window_manager.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace korvane {

RootTitleBar::RootTitleBar(WindowManager& windowManager, QWidget* title, QWidget* actions, QWidget* parent)
    : QWidget(parent), windowManager_(windowManager)
{
    setObjectName("rootTitleBar");
    setFixedHeight(height);
    // Title and actions share one cell: the title spans the bar, the actions lie over its end.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title, 0, 0);
    if (actions)
        layout->addWidget(actions, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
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
