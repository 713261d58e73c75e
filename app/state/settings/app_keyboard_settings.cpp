/*
 * Converts the keyboard settings to and from JSON by enum name, and gives them a hash and a
 * printable form.
 */
#include "app_keyboard_settings.h"

#include "model/hash_combine.h"

namespace korvane {

AppKeyboardSettings AppKeyboardSettings::fromJson(const nlohmann::ordered_json& json, std::vector<std::string>* problems)
{
    AppKeyboardSettings settings;
    // The members start at their defaults, and decodeField writes each one in place from the named
    // key.
    decodeField(json, "keyboardLayoutType", appKeyboardLayoutTypeNames, settings.keyboardLayoutType_, problems);
    decodeField(json, "platform", appKeyboardPlatformNames, settings.platform_, problems);
    return settings;
}

nlohmann::ordered_json AppKeyboardSettings::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["keyboardLayoutType"] = appKeyboardLayoutTypeNames.name(keyboardLayoutType_);
    json["platform"] = appKeyboardPlatformNames.name(platform_);
    return json;
}

std::size_t AppKeyboardSettings::hash() const
{
    // The seed comes from the type name, and each enum is mixed in as its int value, so equal
    // settings always give equal hashes.
    std::size_t seed = hashSeed("AppKeyboardSettings");
    hashField(seed, int(keyboardLayoutType_));
    hashField(seed, int(platform_));
    return seed;
}

std::string AppKeyboardSettings::toString() const
{
    return "AppKeyboardSettings(keyboardLayoutType: " + appKeyboardLayoutTypeNames.text(keyboardLayoutType_)
        + ", platform: " + appKeyboardPlatformNames.text(platform_) + ")";
}

} // namespace korvane
