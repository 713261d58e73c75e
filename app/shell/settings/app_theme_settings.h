/*
 * Defines the theme enums, their name tables and AppThemeSettings. AppThemeSettings is a value of
 * theme mode, accent mode and accent colour that changes only through with-copies and round-trips
 * through JSON by enum names.
 */
#pragma once

#include "state/settings/settings_enum.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace korvane {

enum class ThemeMode { system,
    light,
    dark };
enum class AccentColorMode { system,
    manual };
// The order matters: predefinedAccentSwatch indexes its colour table by this enum's value, and
// hash mixes the value in.
enum class AccentColorType { yellow,
    orange,
    red,
    magenta,
    purple,
    blue,
    teal,
    green };

// Each table lists its names in enumerator order, so its count and order must change together with
// the enum.
inline constexpr EnumNames<ThemeMode, 3> themeModeNames{"ThemeMode", {"system", "light", "dark"}};
inline constexpr EnumNames<AccentColorMode, 2> accentColorModeNames{"AccentColorMode", {"system", "manual"}};
inline constexpr EnumNames<AccentColorType, 8> accentColorTypeNames{
    "AccentColorType", {"yellow", "orange", "red", "magenta", "purple", "blue", "teal", "green"}};

// Light or dark appearance and the accent colour.
class AppThemeSettings {
public:
    AppThemeSettings() = default;
    AppThemeSettings(ThemeMode themeMode, AccentColorMode accentColorMode, AccentColorType accentColor)
        : themeMode_(themeMode)
        , accentColorMode_(accentColorMode)
        , accentColor_(accentColor)
    {
    }

    ThemeMode themeMode() const { return themeMode_; }
    AccentColorMode accentColorMode() const { return accentColorMode_; }
    AccentColorType accentColor() const { return accentColor_; }

    // Each with-method returns a copy with one field replaced; AppTheme builds every new state
    // this way.
    AppThemeSettings withThemeMode(ThemeMode value) const { return {value, accentColorMode_, accentColor_}; }
    AppThemeSettings withAccentColorMode(AccentColorMode value) const { return {themeMode_, value, accentColor_}; }
    AppThemeSettings withAccentColor(AccentColorType value) const { return {themeMode_, accentColorMode_, value}; }

    // {"themeMode":name,"accentColorMode":name,"accentColor":name}; see AppKeyboardSettings::fromJson.
    static AppThemeSettings fromJson(const nlohmann::ordered_json& json, std::vector<std::string>* problems = nullptr);
    nlohmann::ordered_json toJson() const;

    bool operator==(const AppThemeSettings&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    ThemeMode themeMode_ = ThemeMode::system;
    AccentColorMode accentColorMode_ = AccentColorMode::system;
    // By default the appearance and accent follow the system; orange is what manual mode shows
    // until another colour is chosen.
    AccentColorType accentColor_ = AccentColorType::orange;
};

inline std::ostream& operator<<(std::ostream& out, const AppThemeSettings& value)
{
    return out << value.toString();
}

} // namespace korvane
