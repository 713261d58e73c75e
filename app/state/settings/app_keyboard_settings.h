#pragma once

#include "state/settings/settings_enum.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace korvane {

enum class AppKeyboardLayoutType { automatic,
    us,
    jis };
enum class AppKeyboardPlatform { automatic,
    windows,
    macOs };

// `auto` is a keyword here; the stored and printed name stays "auto".
inline constexpr EnumNames<AppKeyboardLayoutType, 3> appKeyboardLayoutTypeNames{"AppKeyboardLayoutType", {"auto", "us", "jis"}};
inline constexpr EnumNames<AppKeyboardPlatform, 3> appKeyboardPlatformNames{"AppKeyboardPlatform", {"auto", "windows", "macOs"}};

// Which keyboard layout and which platform's key symbols label the keys.
class AppKeyboardSettings {
public:
    AppKeyboardSettings() = default;
    AppKeyboardSettings(AppKeyboardLayoutType keyboardLayoutType, AppKeyboardPlatform platform)
        : keyboardLayoutType_(keyboardLayoutType)
        , platform_(platform)
    {
    }

    AppKeyboardLayoutType keyboardLayoutType() const { return keyboardLayoutType_; }
    AppKeyboardPlatform platform() const { return platform_; }

    AppKeyboardSettings withKeyboardLayoutType(AppKeyboardLayoutType value) const { return {value, platform_}; }
    AppKeyboardSettings withPlatform(AppKeyboardPlatform value) const { return {keyboardLayoutType_, value}; }

    // {"keyboardLayoutType":name,"platform":name}; absent or null keys give the defaults. An
    // unknown name throws std::invalid_argument, or, given `problems`, gives the default and is noted.
    static AppKeyboardSettings fromJson(const nlohmann::ordered_json& json, std::vector<std::string>* problems = nullptr);
    nlohmann::ordered_json toJson() const;

    bool operator==(const AppKeyboardSettings&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    AppKeyboardLayoutType keyboardLayoutType_ = AppKeyboardLayoutType::automatic;
    AppKeyboardPlatform platform_ = AppKeyboardPlatform::automatic;
};

inline std::ostream& operator<<(std::ostream& out, const AppKeyboardSettings& value)
{
    return out << value.toString();
}

} // namespace korvane
