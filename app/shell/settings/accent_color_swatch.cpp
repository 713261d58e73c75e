/*
 * Builds seven-shade accent swatches by mixing a base colour towards black and white. The base is
 * one of the eight predefined accents in manual mode, or the system accent's own swatch otherwise.
 */
#include "accent_color_swatch.h"

#include "shell/settings/system_accent_color.h"

namespace korvane {

namespace {
QColor mixed(const QColor& from, const QColor& to, double amount)
{
    // Rounds each channel to the nearest integer: 0xf7 (247) mixed towards black by 0.15 is 247 −
    // 37.05 + 0.5 = 210.45, so 210; alpha stays the base's.
    auto channel = [&](int a, int b) { return int(a + (b - a) * amount + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
        from.alpha());
}
} // namespace

AccentColorSwatch AccentColorSwatch::fromBase(const QColor& base)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return {mixed(base, black, 0.38), mixed(base, black, 0.30), mixed(base, black, 0.15), base,
        mixed(base, white, 0.15), mixed(base, white, 0.30), mixed(base, white, 0.38)};
}

AccentColorSwatch predefinedAccentSwatch(AccentColorType type)
{
    static const std::array<QColor, 8> bases = {
        QColor(0xff, 0xb9, 0x00),
        QColor(0xf7, 0x63, 0x0c),
        QColor(0xe8, 0x11, 0x23),
        QColor(0xb4, 0x00, 0x9e),
        QColor(0x74, 0x4d, 0xa9),
        QColor(0x00, 0x78, 0xd4),
        QColor(0x00, 0xb2, 0x94),
        QColor(0x10, 0x7c, 0x10),
    };
    // Indexed by the enum's underlying value, so this table's order must follow AccentColorType
    // from yellow to green; at() throws for a value outside 0..7.
    return AccentColorSwatch::fromBase(bases.at(std::size_t(type)));
}

AccentColorSwatch accentColorSwatch(const AppThemeSettings& settings, const SystemAccentColor& system)
{
    if (settings.accentColorMode() == AccentColorMode::manual)
        return predefinedAccentSwatch(settings.accentColor());
    return system.swatch();
}

} // namespace korvane
