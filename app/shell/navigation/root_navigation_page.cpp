/*
 * Builds the frame around every page and keeps it in step with shared state. The constructor lays
 * out a title bar, a pane of tool buttons and a body in which a loading overlay shares the page's
 * grid cell. The pane's buttons come from paneItems, then footerItems; buttons_ and items_ are
 * filled in that same order and indexed together. Afterwards Notifier signals drive the frame:
 * operations toggle the overlay and show an info bar of the outcome, the session enables entries
 * that need a loaded config, and the router checks the matching button. Close requests go through
 * handleWindowClose.
 */
#include "shell/navigation/root_navigation_page.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "keyboard/operations/editor_sync_handler.h"
#include "log/app_logger.h"
#include "log/identity_hash.h"
#include "model/keyboard_error.h"
#include "shell/menus/global_action_menu.h"
#include "shell/menus/macos_menu_bar.h"
#include "shell/navigation/info_bar.h"
#include "shell/navigation/quit_confirm_dialog.h"
#include "shell/navigation/root_title_bar.h"
#include "shell/navigation/shell_options.h"
#include "shell/navigation/window_caption_buttons.h"
#include "shell/router/app_router.h"
#include "shell/update/documentation_site.h"
#include "shell/update/update_check_refresh_coordinator.h"
#include "shell/update/update_notice_listener.h"
#include "shell/update/url_launcher.h"
#include "state/provider_container.h"
#include "ui/elided_label.h"
#include "ui/focus_ring.h"
#include "ui/loading_page.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Renders a flag for the debug line in asyncValueUI.
const char* boolText(bool value)
{
    return value ? "true" : "false";
}

// The failure as the user sees it: a KeyboardError as it is, anything else under `fatal`.
KeyboardError shownError(std::exception_ptr failure)
{
    // An exception_ptr can only be inspected by rethrowing it; each branch logs the failure before
    // turning it into the error to show.
    try {
        std::rethrow_exception(failure);
    } catch (const KeyboardError& error) {
        appLogger().error(error.toString());
        return error;
    } catch (const std::exception& error) {
        appLogger().error(error.what());
        return KeyboardError(KeyboardErrorType::fatal, std::string(error.what()));
    } catch (...) {
        appLogger().error("unknown error");
        return KeyboardError(KeyboardErrorType::fatal, std::string("unknown error"));
    }
}

} // namespace

// The route is both the navigation target and the key for selection; entries marked true stay
// disabled until the session reports a loaded config.
std::vector<PaneItem> RootNavigationPage::paneItems()
{
    const auto& panel = globalTranslations().rootNavigationPage().panel();
    return {
        {text(panel.home().title()), "/", PaneIcon::home, false},
        {text(panel.keymap().title()), "/edit/keymap", PaneIcon::keyboard, true},
        {text(panel.deviceConfig().title()), "/edit/device_config", PaneIcon::device, true},
    };
}

// The documentation entry has an empty route, which makes its button non-checkable and makes tap
// open the site instead of navigating.
std::vector<PaneItem> RootNavigationPage::footerItems()
{
    return {
        {text(globalTranslations().rootNavigationPage().panel().settings().title()), "/settings", PaneIcon::settings, false},
        {text(globalTranslations().common().hyperLinkText().docsSite()), QString(), PaneIcon::openInNewWindow, false},
    };
}

// Indices follow the pane's button order: with three items before the footer, "/settings" gives 0
// + 3 = 3. Empty routes are skipped, so the documentation entry is never matched, and an unknown
// location falls back to 0, the home entry.
int RootNavigationPage::selectedPaneIndex(const QString& location)
{
    const auto items = paneItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i].route.isEmpty() && items[i].route == location)
            return static_cast<int>(i);
    const auto footer = footerItems();
    for (std::size_t i = 0; i < footer.size(); ++i)
        if (!footer[i].route.isEmpty() && footer[i].route == location)
            return static_cast<int>(i + items.size());
    return 0;
}

RootNavigationPage::RootNavigationPage(ProviderContainer& container, QWidget* child, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , router_(container.read<AppRouter>())
    , operations_(container.read<AppAsyncOperationController>())
    , session_(container.read<SessionStatusNotifier>())
    , windowManager_(container.read<WindowManager>())
    , child_(child)
{
    appLogger().trace("! build RootNavigationPage(" + identityHash(this) + ") !");
    setObjectName(navigationViewKey);
    // Kept alive for as long as the shell stands.
    container.read<UpdateCheckRefreshCoordinator>();
    container.read<EditorSyncHandler>();

    auto* title = new ElidedLabel("Korvane Tool");
    title->setObjectName("rootTitle");
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* leading = nullptr;
    // Without the option menuBar_ stays null; on macOS the bar is created but not put in the title
    // row.
    if (shellOptions.useMacosMenuBar) {
        menuBar_ = new MacosMenuBar(container, this, this);
#ifndef Q_OS_MACOS
        // Off macOS there is no menu bar of the system: the bar shares the window's title row.
        menuBar_->setNativeMenuBar(false);
        leading = menuBar_;
#endif
    }
    layout->addWidget(new RootTitleBar(windowManager_, title, buildHeaderActions(), leading, this));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The pane must exist before the updateFlags and updateSelection calls at the end, which walk
    // buttons_.
    row->addWidget(buildPane());
    // Stretch 1 gives the body all the width the fixed-width pane leaves.
    row->addWidget(buildBody(), 1);
    layout->addLayout(row, 1);

    infoBars_ = new InfoBarHost(this);
    // Each update notice closes itself on a check request, but only while it is still the bar
    // shown, so a newer bar is not closed in its place.
    updateNotice_ = new UpdateNoticeListener(this, container, [this](UpdateNoticeBar* bar, std::chrono::milliseconds time) {
        infoBars_->show(bar, time);
        connect(bar, &UpdateNoticeBar::checkRequested, infoBars_, [this, bar] {
            if (infoBars_->current() == bar)
                infoBars_->closeCurrent();
        });
    });

    // Both react to the same state: showBusy toggles the overlay, and asyncValueUI reports a
    // finished outcome.
    connect(&operations_, &Notifier::changed, this, [this] {
        showBusy();
        asyncValueUI(operations_.state());
    });
    connect(&session_, &Notifier::changed, this, &RootNavigationPage::updateFlags);
    connect(&router_, &Notifier::changed, this, &RootNavigationPage::updateSelection);
    // Removed in the destructor, so the manager does not call onWindowClose on a destroyed page.
    windowManager_.addListener(this);

    // The signals only report later changes, so the pane and overlay are set once from the state
    // already present.
    updateFlags();
    updateSelection();
    showBusy();
}

RootNavigationPage::~RootNavigationPage()
{
    windowManager_.removeListener(this);
}

QWidget* RootNavigationPage::buildHeaderActions()
{
    auto* actions = new QWidget;
    actions->setObjectName("headerActions");
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    if (shellOptions.showActionMenu) {
        actionMenu_ = new GlobalActionMenu(container_, this);
        row->addWidget(actionMenu_);
    }
    // Off macOS the window has no buttons of the system, so the caption buttons are always there.
    bool captionButtons = shellOptions.showWindowButtons;
#ifndef Q_OS_MACOS
    captionButtons = true;
#endif
    // The divider appears only when the option is set; off macOS with the option off, the caption
    // buttons stand without it.
    if (captionButtons) {
        if (shellOptions.showWindowButtons) {
            auto* divider = new QFrame(actions);
            divider->setFrameShape(QFrame::VLine);
            divider->setFixedHeight(20);
            row->addWidget(divider);
        }
        row->addWidget(new WindowCaptionButtons(windowManager_, actions));
    }
    return actions;
}

QWidget* RootNavigationPage::buildPane()
{
    auto* pane = new QWidget;
    pane->setObjectName("navigationPane");
    // Compact width 48 is the 40-wide buttons plus the 4-pixel margin on each side.
    pane->setFixedWidth(shellOptions.paneDisplayMode == PaneDisplayMode::compact ? 48 : 280);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(4, 4, 4, 8);
    column->setSpacing(4);
    auto add = [&](const PaneItem& item) {
        auto* button = new QToolButton(pane);
        button->setText(item.title);
        button->setToolTip(item.title);
        button->setAccessibleName(item.title);
        button->setIconSize(QSize(16, 16));
        button->setFixedSize(40, 36);
        button->setAutoRaise(true);
        installFocusRing(button);
        // The focus follows a click, or the ring would stay on the item the keyboard left it on.
        button->setFocusPolicy(Qt::StrongFocus);
        // Only routed entries are checkable, which is how updateSelection leaves the documentation
        // button alone.
        button->setCheckable(!item.route.isEmpty());
        button->setToolButtonStyle(shellOptions.paneDisplayMode == PaneDisplayMode::compact ? Qt::ToolButtonIconOnly
                                                                                            : Qt::ToolButtonTextBesideIcon);
        // The item is captured by value because the vector it comes from is a temporary that ends
        // with the loop.
        connect(button, &QToolButton::clicked, this, [this, item] { tap(item); });
        column->addWidget(button);
        buttons_.push_back(button);
        items_.push_back(item);
    };
    for (const auto& item : paneItems())
        add(item);
    // The stretch pushes the footer entries to the bottom of the pane.
    column->addStretch(1);
    for (const auto& item : footerItems())
        add(item);
    paintPaneIcons();
    // The theme may come after the pane is built, and may change while it stands.
    connect(&UiTheme::current(), &UiTheme::changed, this, &RootNavigationPage::paintPaneIcons);
    return pane;
}

void RootNavigationPage::paintPaneIcons()
{
    // The icons are drawn in a fixed colour, so they must be redrawn on each theme change; items_
    // gives each button's icon at the same index.
    const QColor ink = paneIconInk();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setIcon(paneIcon(items_[i].icon, ink));
}

QColor RootNavigationPage::paneIconInk()
{
    return UiTheme::current().dark() ? QColor(Qt::white) : QColor(0x1a, 0x1a, 0x1a);
}

QWidget* RootNavigationPage::buildBody()
{
    auto* body = new QWidget;
    body->setObjectName("navigationBody");
    // The overlay shares the page's cell, so it covers the page area and nothing else.
    auto* stack = new QGridLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    // An empty alignment lets the page fill the whole cell.
    stack->addWidget(child_, 0, 0, Qt::Alignment());
    overlay_ = new LoadingPage(text(globalTranslations().common().loadingMessage()), body);
    overlay_->setObjectName("busyOverlay");
    // Added after the child, so it stacks above it in the same cell.
    stack->addWidget(overlay_, 0, 0);
    overlay_->hide();
    return body;
}

void RootNavigationPage::showBusy()
{
    const bool busy = operations_.state().isLoading();
    if (busy) {
        // The message is fetched again on each show, so it follows a language change made after
        // the overlay was built.
        overlay_->setMessage(text(globalTranslations().common().loadingMessage()));
        overlay_->raise();
    }
    overlay_->setVisible(busy);
}

void RootNavigationPage::asyncValueUI(const AppOperationState& state)
{
    const bool loading = state.isLoading();
    const bool hasError = state.hasError();
    const bool hasValue = state.finishedResult() != nullptr;
    appLogger().debug(std::string("Call AsyncValueUI by isLoading: ") + boolText(loading) + ", hasError: " + boolText(hasError) + ", hasValue: " + boolText(hasValue));
    // Nothing is reported while loading; the overlay covers that case.
    if (loading)
        return;
    if (hasError) {
        const KeyboardError error = shownError(state.error());
        const QString detail = text(error.detailText());
        // The detail part is offered only when the error has detail text; the bar stays
        // errorDisplayMs, 10 seconds.
        infoBars_->show(new InfoBar(InfoBar::Severity::error, text(error.localizedMessage()), detail, !detail.isEmpty(), true),
            std::chrono::milliseconds(errorDisplayMs));
        return;
    }
    // A finished state with neither an error nor a result shows no bar.
    if (hasValue)
        infoBars_->show(new InfoBar(InfoBar::Severity::success, "Success!", QString(), false, true),
            InfoBarHost::defaultDisplayTime);
}

void RootNavigationPage::onWindowClose()
{
    handleWindowClose(this, windowManager_);
}

bool RootNavigationPage::updateNoticeShown() const
{
    return updateNotice_->updateNoticeShown();
}

void RootNavigationPage::updateFlags()
{
    const SessionFlags next = session_.state().flags;
    // Only a change of the flags touches the pane.
    if (next == flags_ && flagsApplied_)
        return;
    flags_ = next;
    // flagsApplied_ forces the first call through even when the initial flags equal the default
    // flags_.
    flagsApplied_ = true;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setEnabled(!items_[i].needsLoadedConfig || flags_.configIsLoaded);
}

void RootNavigationPage::updateSelection()
{
    // Only checkable buttons are touched, so the documentation button is never checked.
    const int selected = selectedPaneIndex(router_.location());
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isCheckable())
            buttons_[i]->setChecked(static_cast<int>(i) == selected);
}

void RootNavigationPage::tap(const PaneItem& item)
{
    // An empty route marks the documentation link, which opens the site's root in the browser.
    if (item.route.isEmpty()) {
        container_.read<UrlLauncher>().open(QUrl(documentationSiteUrl("/")));
        return;
    }
    // Clicking a checkable button toggles it, so tapping the entry already shown would uncheck it;
    // updateSelection checks it again instead of navigating.
    if (router_.location() != item.route)
        router_.go(item.route);
    else
        updateSelection();
}

} // namespace korvane
