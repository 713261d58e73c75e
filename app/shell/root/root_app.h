#pragma once

#include <QWidget>

#include <memory>

namespace korvane {

class AppRouter;
class AppTheme;
class KorvaneConfigViewState;
class ProviderContainer;
class RouterView;
struct ConfigViewState;

// The application frame: theme from the settings, the router's pages, and the one rule of
// navigation: a configuration that arrives while the load page shows leads to the keymap page.
class RootApp : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* title = "KORVANE TOOL APP";

    explicit RootApp(ProviderContainer& container, QWidget* parent = nullptr);
    ~RootApp() override;

    bool darkTheme() const { return dark_; }
    // 2.0 on a view at least 11520 device pixels wide, else 0.0.
    double focusGlowFactor() const;
    RouterView* routerView() const { return routerView_; }

    void redirectToKeymapEditor(const ConfigViewState* previous, const ConfigViewState& next);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTheme();

    ProviderContainer& container_;
    AppTheme& theme_;
    AppRouter& router_;
    KorvaneConfigViewState& configView_;
    std::shared_ptr<const ConfigViewState> lastView_;
    RouterView* routerView_ = nullptr;
    bool dark_ = false;
    bool themeChangePending_ = false;
};

} // namespace korvane
