/*
 * Converts AppThemeSettings to and from JSON by enum names, and gives it a field-wise hash and a
 * readable text form.
 */
#include "app_theme_settings.h"

#include "model/hash_combine.h"

namespace korvane {

AppThemeSettings AppThemeSettings::fromJson(const nlohmann::ordered_json& json, std::vector<std::string>* problems)
{
    // Starts from the defaults (system, system, orange) for decodeField to overwrite field by
    // field; problems, when given, is handed to each decode.
    AppThemeSettings settings;
    decodeField(json, "themeMode", themeModeNames, settings.themeMode_, problems);
    decodeField(json, "accentColorMode", accentColorModeNames, settings.accentColorMode_, problems);
    decodeField(json, "accentColor", accentColorTypeNames, settings.accentColor_, problems);
    return settings;
}

nlohmann::ordered_json AppThemeSettings::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["themeMode"] = themeModeNames.name(themeMode_);
    json["accentColorMode"] = accentColorModeNames.name(accentColorMode_);
    json["accentColor"] = accentColorTypeNames.name(accentColor_);
    return json;
}

std::size_t AppThemeSettings::hash() const
{
    // Seeded with the type name, then each field as its enum value, e.g. dark, manual, blue mixes
    // in 2, 1, 5.
    std::size_t seed = hashSeed("AppThemeSettings");
    hashField(seed, int(themeMode_));
    hashField(seed, int(accentColorMode_));
    hashField(seed, int(accentColor_));
    return seed;
}

std::string AppThemeSettings::toString() const
{
    return "AppThemeSettings(themeMode: " + themeModeNames.text(themeMode_) + ", accentColorMode: "
        + accentColorModeNames.text(accentColorMode_) + ", accentColor: " + accentColorTypeNames.text(accentColor_) + ")";
}

} // namespace korvane
