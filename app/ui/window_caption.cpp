/*
 * Builds a fixed-height caption row in which a stretch pushes the minimise, maximise and close
 * buttons to the right. Presses on the strip itself become a system move, and double-clicks toggle
 * maximising. button() appends to the layout made in the constructor, so that layout must exist
 * before any button is made.
 */
#include "window_caption.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

namespace korvane {

WindowCaption::WindowCaption(QWidget* parent)
    : QWidget(parent)
{
    // The buttons take the same fixed height, so they fill the whole strip.
    setFixedHeight(captionHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    connect(button(QString::fromUtf8("\u2013"), "minimize"), &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(button(QString::fromUtf8("\u25a1"), "maximize"), &QToolButton::clicked, this, &WindowCaption::toggleMaximized);
    connect(button(QString::fromUtf8("\u2715"), "close"), &QToolButton::clicked, this, [this] { window()->close(); });
}

QToolButton* WindowCaption::button(const QString& glyph, const QString& name)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(glyph);
    button->setAutoRaise(true);
    button->setFixedSize(46, captionHeight);
    // With no focus, clicking a caption button leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(button);
    return button;
}

void WindowCaption::toggleMaximized()
{
    if (window()->isMaximized())
        window()->showNormal();
    else
        window()->showMaximized();
}

void WindowCaption::mousePressEvent(QMouseEvent* event)
{
    // windowHandle() is null until the native window exists, and then the press only passes on;
    // startSystemMove hands the drag to the window system.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void WindowCaption::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toggleMaximized();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace korvane
