/*
 * Provides the minimize, maximize and close buttons of a window without a system title bar, and
 * keeps their icons and names in step with the window. Clicks go straight to WindowManager. The
 * maximize button's glyph and label depend on whether the window is maximized, so applyIcons runs
 * at construction, on each theme change, on show, and on every state change of the top-level
 * widget, which is watched through an event filter.
 */
#include "shell/navigation/window_caption_buttons.h"

#include "shell/window/window_manager.h"
#include "ui/icon_glyph.h"
#include "ui/ui_theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace korvane {

WindowCaptionButtons::WindowCaptionButtons(WindowManager& windowManager, QWidget* parent)
    : QWidget(parent)
    , windowManager_(windowManager)
{
    setObjectName("windowCaptionButtons");
    // 3 × 46 = 138 wide: three fixed-size buttons with no spacing between them.
    setFixedSize(3 * buttonWidth, captionHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    minimize_ = button("minimize");
    maximize_ = button("maximize");
    close_ = button("close");
    close_->setStyleSheet("QToolButton:hover { background: #c42b1c; }");
    connect(minimize_, &QToolButton::clicked, this, [this] { windowManager_.minimize(); });
    connect(maximize_, &QToolButton::clicked, this, [this] { windowManager_.toggleMaximized(); });
    connect(close_, &QToolButton::clicked, this, [this] { windowManager_.close(); });
    connect(&UiTheme::current(), &UiTheme::changed, this, &WindowCaptionButtons::applyIcons);
    applyIcons();
}

QToolButton* WindowCaptionButtons::button(const char* name)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFixedSize(buttonWidth, captionHeight);
    button->setIconSize(QSize(10, 10));
    // No focus, so clicking a caption button does not take focus from the page.
    button->setFocusPolicy(Qt::NoFocus);
    // Relies on the layout that the constructor creates before making the buttons.
    layout()->addWidget(button);
    return button;
}

void WindowCaptionButtons::applyIcons()
{
    const QColor ink = UiTheme::current().text();
    const bool maximized = windowManager_.isMaximized();
    minimize_->setIcon(iconGlyphIcon(IconGlyph::chromeMinimize, ink, 10));
    maximize_->setIcon(iconGlyphIcon(maximized ? IconGlyph::chromeRestore : IconGlyph::chromeMaximize, ink, 10));
    close_->setIcon(iconGlyphIcon(IconGlyph::chromeClose, ink, 10));
    const auto named = [](QToolButton* button, const QString& name) {
        button->setToolTip(name);
        button->setAccessibleName(name);
    };
    // Uses Qt's own translations of these words, found under the QMdiSubWindow context.
    named(minimize_, QCoreApplication::translate("QMdiSubWindow", "Minimize"));
    named(maximize_, maximized ? QCoreApplication::translate("QMdiSubWindow", "Restore") : QCoreApplication::translate("QMdiSubWindow", "Maximize"));
    named(close_, QCoreApplication::translate("QMdiSubWindow", "Close"));
}

void WindowCaptionButtons::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window's state arrives at the top-level widget only.
    if (window() != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    // Also refreshed on show, since the window's state may have changed while this widget was
    // hidden.
    applyIcons();
}

bool WindowCaptionButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::WindowStateChange)
        applyIcons();
    return QWidget::eventFilter(watched, event);
}

} // namespace korvane
