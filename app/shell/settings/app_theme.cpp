/*
 * Holds the theme settings as notifier state, loaded once from the repository at construction.
 * Each setter saves through the repository before publishing its change. It also listens to the
 * system accent's accentChanged and republishes the unchanged state, so that views calling
 * swatch() recompute it.
 */
#include "app_theme.h"

#include "log/app_logger.h"
#include "shell/settings/app_theme_settings_repository.h"
#include "shell/settings/system_accent_color.h"
#include "state/provider_container.h"

namespace korvane {

namespace {
AppThemeSettings loadLogged(ProviderContainer& container)
{
    appLogger().debug("System accent color is " + container.read<SystemAccentColor>().accent().name(QColor::HexArgb).toStdString());
    return container.read<AppThemeSettingsRepository>().load();
}
} // namespace

AppTheme::AppTheme(ProviderContainer& container)
    : StateNotifier(loadLogged(container))
    , repository_(container.read<AppThemeSettingsRepository>())
    , system_(container.read<SystemAccentColor>())
{
    subscription_ = QObject::connect(&system_, &SystemAccentColor::accentChanged, this,
        [this](const QColor& color) { onSystemAccentColorChanged(color); });
}

AppTheme::~AppTheme()
{
    QObject::disconnect(subscription_);
}

AccentColorSwatch AppTheme::swatch() const
{
    return accentColorSwatch(state(), system_);
}

void AppTheme::onSystemAccentColorChanged(const QColor& color)
{
    appLogger().debug("Accent color changed to " + color.name(QColor::HexArgb).toStdString());
    // Re-reads the system accent before republishing, so listeners that call swatch() during the
    // notification get the new colour.
    system_.reload();
    // Same value, but every view that derives colours from the swatch must rebuild.
    setState(state());
}

void AppTheme::setThemeMode(ThemeMode mode)
{
    apply(state().withThemeMode(mode));
}

void AppTheme::setAccentColorMode(AccentColorMode mode)
{
    // Entering system mode re-reads the system accent first, so the swatch published by apply is
    // current.
    if (mode == AccentColorMode::system)
        system_.reload();
    apply(state().withAccentColorMode(mode));
}

void AppTheme::setAccentColor(AccentColorType color)
{
    // In system mode the call returns without saving or notifying.
    if (state().accentColorMode() != AccentColorMode::manual)
        return;
    apply(state().withAccentColor(color));
}

void AppTheme::apply(const AppThemeSettings& settings)
{
    // Saved before the state is published; the state changes whatever save returns.
    repository_.save(settings);
    setState(settings);
}

} // namespace korvane
