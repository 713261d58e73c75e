#include "shell/navigation/root_title_bar.h"

#include "shell/window/window_manager.h"
#include "ui/elided_label.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>

#include <algorithm>

namespace korvane {

RootTitleBar::RootTitleBar(WindowManager& windowManager, QWidget* title, QWidget* actions, QWidget* leading,
    QWidget* parent)
    : QWidget(parent)
    , windowManager_(windowManager)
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
    row->addStretch(1);
    if (actions)
        row->addWidget(actions, 0, Qt::AlignRight | Qt::AlignVCenter);
    // The title is centred on the whole bar, not in the room between the menus and the buttons;
    // it only moves aside, and is cut, where it would run under them.
    title_ = title;
    leading_ = leading;
    actions_ = actions;
    if (title_) {
        title_->setParent(this);
        title_->lower();
        for (QWidget* side : {leading_, actions_})
            if (side)
                side->installEventFilter(this);
    }
}

bool RootTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        placeTitle();
    return QWidget::eventFilter(watched, event);
}

void RootTitleBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTitle();
}

void RootTitleBar::placeTitle()
{
    if (!title_)
        return;
    const int gap = layout()->spacing();
    const int freeLeft = leading_ && !leading_->isHidden() ? leading_->geometry().right() + 1 + gap : 0;
    const int freeRight = actions_ && !actions_->isHidden() ? actions_->geometry().left() - gap : width();
    const auto* elided = qobject_cast<ElidedLabel*>(title_);
    const int wanted = elided ? elided->fontMetrics().horizontalAdvance(elided->fullText()) + 2 : title_->sizeHint().width();
    const int shown = std::clamp(wanted, 0, std::max(0, freeRight - freeLeft));
    const int left = std::clamp((width() - shown) / 2, freeLeft, std::max(freeLeft, freeRight - shown));
    const QRect place(left, 0, shown, height);
    if (title_->geometry() != place)
        title_->setGeometry(place);
}

// The window system's move takes the pointer for as long as the button is held, so a move begun
// at the press would swallow the second click of a double click: it begins once the pointer moves.
void RootTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void RootTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedAt_ && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        pressedAt_.reset();
        windowManager_.startDragging();
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void RootTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressedAt_.reset();
    QWidget::mouseReleaseEvent(event);
}

void RootTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressedAt_.reset();
        windowManager_.toggleMaximized();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace korvane
