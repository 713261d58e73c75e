#pragma once

#include <QStringList>
#include <QWidget>

namespace korvane::host {

class AppViewController;

// The one window. Its set-up starts the application library and registers the plug-ins; from
// then on the library decides what it shows and when.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The frame the window has before the library sets its options.
    static QRect initialFrame() { return QRect(200, 200, 800, 600); }

    explicit MainWindow(QWidget* parent = nullptr);

    void awakeFromNib();
    // For tests: set up with the application library looked for elsewhere.
    void awakeFromNib(const QStringList& libraryLocations);
    AppViewController* viewController() const { return viewController_; }

    void setPreventClose(bool prevent) { preventClose_ = prevent; }
    bool preventClose() const { return preventClose_; }

signals:
    // Close was asked for while it is prevented.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppViewController* viewController_ = nullptr;
    bool preventClose_ = false;
};

} // namespace korvane::host
