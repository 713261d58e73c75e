#include "root_app.h"

#include "log/app_logger.h"
#include "log/identity_hash.h"
#include "shell/router/app_router.h"
#include "shell/router/router_view.h"
#include "shell/settings/app_theme.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "ui/frame_hold.h"
#include "ui/key_navigation.h"
#include "ui/theme_palette.h"
#include "ui/ui_style.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

namespace korvane {

RootApp::RootApp(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , theme_(container.read<AppTheme>())
    , router_(container.read<AppRouter>())
    , configView_(container.read<KorvaneConfigViewState>())
    , lastView_(configView_.valueRef())
{
    appLogger().trace("! build RootApp(" + identityHash(this) + ") !");
    setObjectName(AppRouter::rootNavigatorKey);
    setWindowTitle(title);
    // Before the pages are built, so that they are polished once: tooltips without a waiting time.
    installUiStyle();
    installReturnPressesButtons();
    installTabFocusScrollsIntoView();
    installModalWindowKeepsTheKeys();
    // So is the theme: the pages are built in it, instead of every widget hearing of the change.
    applyTheme();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    routerView_ = new RouterView(container, this);
    layout->addWidget(routerView_, 1);

    connect(&theme_, &Notifier::changed, this, &RootApp::applyTheme);
    connect(&configView_, &Notifier::changed, this, [this] {
        auto previous = lastView_;
        lastView_ = configView_.valueRef();
        redirectToKeymapEditor(previous.get(), *lastView_);
    });
    // Both themes: tooltips at size 14, in every window.
    QFont tips = QToolTip::font();
    tips.setPixelSize(14);
    QToolTip::setFont(tips);
    qApp->installEventFilter(this);
}

void RootApp::applyTheme()
{
    const AppThemeSettings& settings = theme_.state();
    dark_ = settings.themeMode() == ThemeMode::dark || (settings.themeMode() == ThemeMode::system && systemPaletteIsDark());
    AccentColorSwatch swatch = theme_.swatch();
    UiTheme::current().set(dark_, swatch.normal, swatch.light, swatch.dark);

    applyThemePalette(UiTheme::current());
    update();
}

double RootApp::focusGlowFactor() const
{
    double physicalWidth = width() * devicePixelRatioF();
    return physicalWidth >= 11520 ? 2.0 : 0.0;
}

void RootApp::redirectToKeymapEditor(const ConfigViewState*, const ConfigViewState& next)
{
    appLogger().debug("detect korvane config changed");
    if (router_.location() != "/")
        return;
    if (next.config == KorvaneConfig())
        appLogger().warning("korvane config is maybe empty");
    appLogger().debug("redirect to KeymapEditorPage");
    // The load's end posts the editors' reset, which gives every key its cap: the keymap page
    // painted in the reset's turn made one turn of both, more than a frame. It comes a turn later.
    holdFramesOverPostedWork(window());
    routerView_->showNextPageInATurnOfItsOwn();
    router_.go("/edit/keymap");
}

void RootApp::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), UiTheme::current().background());
}

RootApp::~RootApp()
{
    resetThemePalette();
}

bool RootApp::eventFilter(QObject* watched, QEvent* event)
{
    // The platform's light or dark appearance changed: followed while the theme mode says "system".
    // Every window hears it; one look afterwards is enough.
    if (event->type() == QEvent::ThemeChange && !themeChangePending_) {
        themeChangePending_ = true;
        QMetaObject::invokeMethod(
            this, [this] {
                themeChangePending_ = false;
                forgetSystemPalette();
                if (theme_.state().themeMode() == ThemeMode::system)
                    applyTheme();
            },
            Qt::QueuedConnection);
    }
    // A press of the pointer ends keyboard navigation: focus rings show again only after a Tab.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->testAttribute(Qt::WA_KeyboardFocusChange)) {
            window->setAttribute(Qt::WA_KeyboardFocusChange, false);
            if (QWidget* focused = window->focusWidget())
                focused->update();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace korvane
