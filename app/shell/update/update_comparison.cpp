/*
 * Turns the published release document and the connected keyboard into an UpdateCheckResult,
 * throwing an UpdateCheckError of kind format when the running tool version or any published
 * version fails to parse, so one bad firmware entry fails the whole comparison.
 */
#include "shell/update/update_comparison.h"

#include "keyboard/version/tool_version_number.h"
#include "shell/update/update_check_error.h"

#include <algorithm>
#include <cctype>

namespace korvane {

namespace {

std::string lowerCase(std::string text)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

ParsedVersion parsedOrFail(const std::string& text, const std::string& message)
{
    auto parsed = ParsedVersion::parse(text);
    if (!parsed)
        throw UpdateCheckError(UpdateCheckError::Kind::format, message);
    return *parsed;
}

} // namespace

UpdateCheckResult compareWithLatest(const LatestReleaseInfo& latest, const std::string& toolVersionString,
    const ConnectedKeyboard& keyboard)
{
    ParsedVersion current = parsedOrFail(toolVersionString, "Current tool version is invalid.");
    ParsedVersion latestTool = parsedOrFail(latest.tool.versionString(), "Latest tool version is invalid.");
    UpdateCheckResult result{ToolUpdate{current, latestTool, latest.downloadUrl}, {}};

    std::string modelKey;
    std::optional<ParsedVersion> currentFirmware;
    if (keyboard.isOnline) {
        modelKey = lowerCase(keyboard.modelName);
        // An absent left version (0xFFFFFFFF) reads as 255.255.255, as the keyboard reports it.
        currentFirmware = ParsedVersion::parse(formatPackedVersion(keyboard.appVersionLeft));
    }
    for (const auto& release : latest.firmware) {
        ParsedVersion latestFirmware = parsedOrFail(release.version, "Latest firmware version is invalid: " + release.version);
        // Model names match case-insensitively, so "KORVANE_US" matches "korvane_us"; an offline
        // keyboard or an empty model name matches nothing.
        const bool connected = !modelKey.empty() && lowerCase(release.model) == modelKey;
        result.firmware.push_back(
            FirmwareUpdate{release.displayName, connected ? currentFirmware : std::nullopt, latestFirmware,
                latest.downloadUrl});
    }
    return result;
}

} // namespace korvane
