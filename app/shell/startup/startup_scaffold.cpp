/*
 * Frames a start-up view, with the window's caption row above it except on macOS, and paints the
 * theme background behind both. It registers with the window manager when built and unregisters
 * when destroyed. A window close while it lives destroys the window and then exits the process
 * with code 0.
 */
#include "startup_scaffold.h"

#include "shell/navigation/root_title_bar.h"
#include "shell/navigation/window_caption_buttons.h"
#include "ui/ui_theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace korvane {

StartupScaffold::StartupScaffold(QWidget* child, WindowManager& windowManager, QWidget* parent)
    : QWidget(parent)
    , child_(child)
    , windowManager_(windowManager)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
#ifndef Q_OS_MACOS
    // The same caption as after start-up, so the window can be moved and closed meanwhile.
    caption_ = new RootTitleBar(windowManager_, nullptr, new WindowCaptionButtons(windowManager_), nullptr, this);
    layout->addWidget(caption_);
#endif
    // Stretch 1 gives the child all the height below the caption row.
    layout->addWidget(child_, 1);
    windowManager_.addListener(this);
}

StartupScaffold::~StartupScaffold()
{
    windowManager_.removeListener(this);
}

void StartupScaffold::onWindowClose()
{
    windowManager_.destroy([] { processExit()(0); });
}

void StartupScaffold::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), UiTheme::current().background());
}

} // namespace korvane
