#pragma once

#include <array>
#include <string>

namespace korvane {

// The ready-made configurations, one per keyboard model and host system.
enum class PresetType { macosJis,
    macosUs,
    windowsJis,
    windowsUs };

inline constexpr std::array<PresetType, 4> allPresetTypes{PresetType::macosJis, PresetType::macosUs,
    PresetType::windowsJis, PresetType::windowsUs};

// "KORVANE_JIS_MACOS.config" and so on.
std::string presetFileName(PresetType type);
// "macOS JIS" and so on: the menu label and the name in log lines.
std::string presetDisplayName(PresetType type);
// "assets/presets/" followed by the file name.
std::string presetAssetPath(PresetType type);
// "PresetType." followed by the value's name.
std::string toString(PresetType type);

} // namespace korvane
