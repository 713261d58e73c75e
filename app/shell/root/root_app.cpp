#include "root_app.h"

#include "log/app_logger.h"
#include "shell/router/app_router.h"
#include "shell/router/router_view.h"
#include "shell/settings/app_theme.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

#include <sstream>

namespace korvane {

namespace {
std::string identityHash(const void* object)
{
    std::ostringstream text;
    text << std::hex << (reinterpret_cast<std::uintptr_t>(object) & 0xFFFFF);
    return text.str();
}

bool systemIsDark()
{
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}
} // namespace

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
    QFont tips = QToolTip::font();
    tips.setPixelSize(14);
    QToolTip::setFont(tips);
    applyTheme();
}

void RootApp::applyTheme()
{
    const AppThemeSettings& settings = theme_.state();
    dark_ = settings.themeMode() == ThemeMode::dark || (settings.themeMode() == ThemeMode::system && systemIsDark());
    AccentColorSwatch swatch = theme_.swatch();
    UiTheme::current().set(dark_, swatch.normal, swatch.light, swatch.dark);

    QPalette palette = QApplication::palette();
    const auto& ui = UiTheme::current();
    palette.setColor(QPalette::Window, ui.background());
    palette.setColor(QPalette::WindowText, ui.text());
    palette.setColor(QPalette::Text, ui.text());
    palette.setColor(QPalette::ButtonText, ui.text());
    palette.setColor(QPalette::Base, dark_ ? QColor(0x2d, 0x2d, 0x2d) : QColor(255, 255, 255));
    palette.setColor(QPalette::Button, dark_ ? QColor(0x3a, 0x3a, 0x3a) : QColor(0xfb, 0xfb, 0xfb));
    palette.setColor(QPalette::Highlight, swatch.normal);
    palette.setColor(QPalette::HighlightedText, ui.textOnAccent());
    palette.setColor(QPalette::Link, dark_ ? swatch.light : swatch.dark);
    setPalette(palette);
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
    router_.go("/edit/keymap");
}

void RootApp::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), UiTheme::current().background());
}

void RootApp::changeEvent(QEvent* event)
{
    // Following the system's light or dark appearance while the theme mode says "system".
    if (event->type() == QEvent::ApplicationPaletteChange && theme_.state().themeMode() == ThemeMode::system)
        applyTheme();
    QWidget::changeEvent(event);
}

} // namespace korvane
