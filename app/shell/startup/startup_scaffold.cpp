#include "startup_scaffold.h"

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
    layout->addWidget(child_);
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
