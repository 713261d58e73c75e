#pragma once

#include "state/provider_container.h"
#include "state/settings/settings_entry.h"

#include <algorithm>
#include <cstddef>

namespace korvane {

// A name given as a template argument: the store entry and the provider of a repository.
template <std::size_t size>
struct SettingsName {
    constexpr SettingsName(const char (&name)[size]) { std::copy_n(name, size, text); }
    char text[size];
};

// A settings record kept as JSON in the store entry `entry`; a provider named `provider`.
template <class Record, SettingsName entry, SettingsName provider>
class SettingsRepository {
public:
    static constexpr const char* providerName = provider.text;
    static constexpr const char* storeKey = entry.text;

    explicit SettingsRepository(PreferenceStore& store)
        : store_(store)
    {
    }
    explicit SettingsRepository(ProviderContainer& container)
        : SettingsRepository(container.read<PreferenceStore>())
    {
    }

    Record load() const { return loadSettingsEntry<Record>(store_, storeKey); }
    // False while the store keeps the user's settings file out: the value lasts until quit only.
    bool save(const Record& settings) { return saveSettingsEntry(store_, storeKey, settings); }

private:
    PreferenceStore& store_;
};

} // namespace korvane
