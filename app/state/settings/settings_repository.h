#pragma once

#include "state/provider_container.h"
#include "state/settings/settings_entry.h"

namespace korvane {

// A settings record kept as JSON in one entry of the preference store.
template <class Record>
class SettingsRepository {
public:
    SettingsRepository(PreferenceStore& store, const char* storeKey)
        : store_(store)
        , storeKey_(storeKey)
    {
    }

    Record load() const { return loadSettingsEntry<Record>(store_, storeKey_); }
    // False while the store keeps the user's settings file out: the value lasts until quit only.
    bool save(const Record& settings) { return saveSettingsEntry(store_, storeKey_, settings); }

private:
    PreferenceStore& store_;
    const char* storeKey_;
};

} // namespace korvane
