/*
 * Maps each preset to its asset file name, menu label and enum name through one static table, from
 * which the four public functions build their strings.
 */
#include "keyboard/presets/preset_type.h"

namespace korvane {

namespace {

struct PresetRow {
    const char* name;
    const char* fileName;
    const char* displayName;
};

const PresetRow& row(PresetType type)
{
    static const PresetRow rows[] = {
        {"macosJis", "KORVANE_JIS_MACOS.config", "macOS JIS"},
        {"macosUs", "KORVANE_US_MACOS.config", "macOS US"},
        {"windowsJis", "KORVANE_JIS_WINDOWS.config", "Windows JIS"},
        {"windowsUs", "KORVANE_US_WINDOWS.config", "Windows US"},
    };
    // Indexed by the enum's integer value, so the rows must keep the enum's order; windowsJis is 2
    // and picks "KORVANE_JIS_WINDOWS.config".
    return rows[static_cast<int>(type)];
}

} // namespace

std::string presetFileName(PresetType type)
{
    return row(type).fileName;
}
std::string presetDisplayName(PresetType type)
{
    return row(type).displayName;
}
std::string presetAssetPath(PresetType type)
{
    return std::string("assets/presets/") + row(type).fileName;
}
std::string toString(PresetType type)
{
    return std::string("PresetType.") + row(type).name;
}

} // namespace korvane
