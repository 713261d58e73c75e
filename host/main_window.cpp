#include "main_window.h"

#include "app_view_controller.h"
#include "generated_plugin_registrant.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace korvane::host {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(initialFrame());
}

void MainWindow::awakeFromNib()
{
    awakeFromNib(AppViewController::defaultLibraryLocations());
}

void MainWindow::awakeFromNib(const QStringList& libraryLocations)
{
    viewController_ = new AppViewController(libraryLocations);
    const QRect frame = geometry();
#ifdef Q_OS_MACOS
    // Hidden, transparent title bar over full-size content is set by the window-manager options.
#else
    // No title bar to hide off macOS: the window goes frameless and the application draws its
    // own caption buttons and drag area.
    setWindowFlag(Qt::FramelessWindowHint, true);
#endif
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewController_);
    setGeometry(frame);
    RegisterGeneratedPlugins(*viewController_, *this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (preventClose_) {
        event->ignore();
        // Told once this close is over: Qt counts the window as closing until the event returns, and
        // a close that reached it meanwhile (the window manager's, while the question runs in the
        // handler) would be accepted and take the native window down under the application.
        QMetaObject::invokeMethod(this, &MainWindow::closeRequested, Qt::QueuedConnection);
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace korvane::host
