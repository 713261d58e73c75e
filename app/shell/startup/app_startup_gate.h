#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace korvane {

class AppStartup;
class ProviderContainer;
class WindowManager;

// Shows the loading view while start-up runs, the error view when it failed, and then, for
// good, what `onLoaded` builds.
class AppStartupGate : public QWidget {
    Q_OBJECT

public:
    using Builder = std::function<QWidget*(QWidget* parent)>;
    enum class Showing { loading,
        error,
        loaded };

    AppStartupGate(ProviderContainer& container, Builder onLoaded, QWidget* parent = nullptr);

    Showing showing() const { return showing_; }
    QWidget* current() const { return current_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void useThemeAccent();

    ProviderContainer& container_;
    AppStartup& startup_;
    WindowManager& windowManager_;
    Builder onLoaded_;
    Showing showing_ = Showing::loading;
    QWidget* current_ = nullptr;
    bool shownOnce_ = false;
    // The native window whose frames are watched while loading.
    QPointer<QWindow> watchedWindow_;
};

} // namespace korvane
