#pragma once

#include "shell/navigation/pane_icon.h"
#include "shell/window/window_manager.h"
#include "keyboard/online/session_flags.h"

#include <QWidget>

#include <vector>

class QToolButton;

namespace korvane {

class AppAsyncOperationController;
class AppOperationState;
class AppRouter;
class GlobalActionMenu;
class MacosMenuBar;
class InfoBarHost;
class LoadingPage;
class ProviderContainer;
class SessionStatusNotifier;
class UpdateNoticeListener;

// One entry of the navigation pane; an empty route is the documentation link.
struct PaneItem {
    QString title;
    QString route;
    PaneIcon icon;
    bool needsLoadedConfig;
};

// The frame around every page after start-up: title bar, navigation pane, the page with the
// busy overlay while an operation runs, the info bars of every operation's outcome and of a
// newer version, and the question before the window closes.
class RootNavigationPage : public QWidget, public WindowListener {
    Q_OBJECT

public:
    static constexpr int errorDisplayMs = 10000;
    static constexpr const char* navigationViewKey = "navigationViewKey";

    RootNavigationPage(ProviderContainer& container, QWidget* child, QWidget* parent = nullptr);
    ~RootNavigationPage() override;

    // The highlighted entry for a location: items first, then the footer items after them.
    static int selectedPaneIndex(const QString& location);
    static std::vector<PaneItem> paneItems();
    static std::vector<PaneItem> footerItems();

    QWidget* child() const { return child_; }
    LoadingPage* busyOverlay() const { return overlay_; }
    InfoBarHost& infoBars() const { return *infoBars_; }
    // Items then footer items, in the pane's order.
    const std::vector<QToolButton*>& paneButtons() const { return buttons_; }
    bool updateNoticeShown() const;
    MacosMenuBar* menuBar() const { return menuBar_; }
    // Only with the shell option that shows it.
    // The colour the pane's icons are drawn in for the current theme.
    static QColor paneIconInk();

    void asyncValueUI(const AppOperationState& state);
    void onWindowClose() override;

private:
    QWidget* buildHeaderActions();
    QWidget* buildPane();
    QWidget* buildBody();
    void paintPaneIcons();
    void showBusy();
    void updateFlags();
    void updateSelection();
    void tap(const PaneItem& item);

    ProviderContainer& container_;
    AppRouter& router_;
    AppAsyncOperationController& operations_;
    SessionStatusNotifier& session_;
    WindowManager& windowManager_;
    QWidget* child_;
    LoadingPage* overlay_ = nullptr;
    InfoBarHost* infoBars_ = nullptr;
    UpdateNoticeListener* updateNotice_ = nullptr;
    MacosMenuBar* menuBar_ = nullptr;
    GlobalActionMenu* actionMenu_ = nullptr;
    std::vector<QToolButton*> buttons_;
    std::vector<PaneItem> items_;
    SessionFlags flags_;
    bool flagsApplied_ = false;
};

} // namespace korvane
