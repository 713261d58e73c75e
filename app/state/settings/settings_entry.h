#pragma once

#include "log/app_logger.h"
#include "log/log_excerpt.h"
#include "model/json_read_error.h"
#include "model/json_reader.h"
#include "state/settings/preference_store.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace korvane {

// A stored setting is a JSON object of a few short names; far larger text is refused unread.
inline constexpr JsonReadLimits settingsEntryLimits{16 * 1024};

// Reads a settings record from its store entry. Missing, empty or broken JSON gives the defaults
// silently. JSON that is no object, or a value this version does not know (one written by a later
// version, say), gives the defaults for what it cannot read, with a warning; nothing is written back.
template <class Record>
Record loadSettingsEntry(const PreferenceStore& store, const std::string& key)
{
    auto text = store.getString(key);
    if (!text || text->empty())
        return Record();
    nlohmann::ordered_json json;
    try {
        json = readJson(*text, settingsEntryLimits);
    } catch (const JsonLimitError& error) {
        appLogger().warning("Stored " + key + " is refused, using the defaults: " + logExcerpt(*text), error.what());
        return Record();
    } catch (const nlohmann::json::exception&) {
        return Record();
    }
    if (!json.is_object()) {
        appLogger().warning("Stored " + key + " is not an object, using the defaults: " + logExcerpt(*text));
        return Record();
    }
    std::vector<std::string> problems;
    Record record = Record::fromJson(json, &problems);
    for (const auto& problem : problems)
        appLogger().warning("Stored " + key + " has a value this version does not know, using its default", problem);
    return record;
}

// "larger than 1 MB" and so on: why a refused settings file was not read, for the log.
std::string refusalReasonText(PreferenceStoreRefusal::Reason reason);

// One warning that the user's settings file was not read, why, and what that means for the session.
void logPreferenceStoreRefusal(const PreferenceStoreRefusal& refusal);

// Writes the record as compact JSON; the store's write is not awaited. False, with a warning,
// while the store keeps the user's settings file out: the value then lasts until quit only.
template <class Record>
bool saveSettingsEntry(PreferenceStore& store, const std::string& key, const Record& record)
{
    store.setString(key, record.toJson().dump());
    if (const auto refused = store.refusal()) {
        appLogger().warning("Stored " + key + " is kept until quit only: the settings file " + refused->file + " was not read");
        return false;
    }
    return true;
}

} // namespace korvane
