/*
 * Turns the latest-version JSON text into a LatestReleaseInfo, checking every field on the way.
 * The first rule that breaks throws an UpdateCheckError: a field of the wrong JSON kind gives kind
 * type, and everything else gives kind format. Firmware items and both tool entries are read in
 * full. Only the macOS tool entry, the download address and the firmware's model, name and version
 * are kept; file names and hashes are only required to be present.
 */
#include "shell/update/latest_release_parser.h"

#include "keyboard/version/lenient_int.h"
#include "model/json_read_error.h"
#include "model/json_reader.h"
#include "shell/update/release_fetcher.h"
#include "shell/update/update_check_error.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace korvane {

namespace {

using Json = nlohmann::ordered_json;

// The fetcher's body cap, doubled: ISO-8859-1 text grows up to twice as UTF-8.
const JsonReadLimits documentLimits{2 * ReleaseFetcher::maxBodyBytes};

[[noreturn]] void fail(const std::string& message)
{
    throw UpdateCheckError(UpdateCheckError::Kind::format, message);
}

// A field read as text that holds a number, a list or the like.
[[noreturn]] void failType(const std::string& field, const Json& value)
{
    throw UpdateCheckError(UpdateCheckError::Kind::type,
        "type '" + std::string(value.type_name()) + "' of " + field + " is not text.");
}

// Absent and null read as nothing; any other kind but text is a type failure.
std::optional<std::string> optionalText(const Json& object, const char* key, const std::string& field)
{
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        failType(field, *found);
    return found->get<std::string>();
}

// Empty text counts as missing and fails with the given format message; a non-text value has
// already failed in optionalText as a type error.
std::string requiredText(const Json& object, const char* key, const std::string& field, const char* message)
{
    auto text = optionalText(object, key, field);
    if (!text || text->empty())
        fail(message);
    return *text;
}

// Null both for an absent key and for a value of any other kind, so callers report either case as
// a missing object.
const Json* objectAt(const Json& object, const char* key)
{
    auto found = object.find(key);
    return found != object.end() && found->is_object() ? &*found : nullptr;
}

// An integer, or text holding one; anything else counts as 0.
std::int64_t buildNumber(const Json& entry)
{
    auto found = entry.find("build");
    if (found == entry.end())
        return 0;
    // An unsigned value above INT64_MAX does not fit the int64_t field, so it counts as 0 like any
    // other unusable build.
    if (found->is_number_integer())
        return found->is_number_unsigned() && found->get<std::uint64_t>() > std::uint64_t(INT64_MAX)
            ? 0
            : found->get<std::int64_t>();
    // Text that parseLenientInt cannot read also becomes 0, so "abc" passes as build 0, while "-2"
    // fails in the caller.
    if (found->is_string())
        return parseLenientInt(found->get_ref<const std::string&>()).value_or(0);
    return 0;
}

ToolRelease readToolEntry(const Json& entry)
{
    ToolRelease release;
    release.version = requiredText(entry, "version", "tool.version", "tool.version is required.");
    release.build = buildNumber(entry);
    // Only a negative integer or text read as negative gets here, e.g. build -1 fails, but a
    // missing build (0) passes.
    if (release.build < 0)
        fail("tool.build must be zero or positive.");
    const Json* architectures = objectAt(entry, "architectures");
    if (!architectures)
        fail("tool.architectures object is required.");
    // Each architecture, whatever its name, must be an object with a file name and a hash; an
    // empty architectures object passes.
    for (const auto& [name, architecture] : architectures->items()) {
        if (!architecture.is_object())
            fail("architecture entry must be an object.");
        requiredText(architecture, "file_name", "architecture file_name", "architecture file_name is required.");
        requiredText(architecture, "sha256", "architecture sha256", "architecture sha256 is required.");
    }
    return release;
}

FirmwareRelease readFirmwareItem(const Json& item)
{
    if (!item.is_object())
        fail("firmware item must be object.");
    FirmwareRelease release;
    release.model = requiredText(item, "model", "firmware[].model", "firmware[].model is required.");
    release.displayName = requiredText(item, "display_name", "firmware[].display_name", "firmware[].display_name is required.");
    release.version = requiredText(item, "version", "firmware[].version", "firmware[].version is required.");
    requiredText(item, "file_name", "firmware[].file_name", "firmware[].file_name is required.");
    requiredText(item, "sha256", "firmware[].sha256", "firmware[].sha256 is required.");
    return release;
}

} // namespace

LatestReleaseInfo parseLatestRelease(std::string_view text)
{
    Json document;
    try {
        // A limit error keeps its own text in the message; any other parse error is reported only
        // as invalid JSON, both as format failures.
        document = readJson(text, documentLimits);
    } catch (const JsonLimitError& error) {
        fail(std::string("latest.json is refused: ") + error.what() + ".");
    } catch (const nlohmann::json::exception&) {
        fail("latest.json is not valid JSON.");
    }
    if (!document.is_object())
        fail("latest.json must be JSON object.");

    // schema_version is read by older readers only; any value is accepted and ignored.
    optionalText(document, "updated_at", "updated_at");

    LatestReleaseInfo info;
    info.downloadUrl = requiredText(document, "download_url", "download_url", "download_url is required.");
    const Json* tool = objectAt(document, "tool");
    if (!tool)
        fail("tool object is required.");
    const Json* windows = objectAt(*tool, "windows");
    if (!windows)
        fail("tool.windows object is required.");
    const Json* macos = objectAt(*tool, "macos");
    if (!macos)
        fail("tool.macos object is required.");
    // The firmware array is checked for presence before any item is read; an empty array is
    // accepted and gives an empty list.
    auto firmware = document.find("firmware");
    if (firmware == document.end() || !firmware->is_array())
        fail("firmware array is required.");

    // Items are read before the tool entries, so a broken firmware item is reported even when a
    // tool entry is broken too.
    for (const auto& item : *firmware)
        info.firmware.push_back(readFirmwareItem(item));
    // The Windows entry is not used here, but a document with a broken one is broken.
    readToolEntry(*windows);
    info.tool = readToolEntry(*macos);
    return info;
}

} // namespace korvane
