#pragma once

#include "state/settings/preference_store.h"

namespace korvane {

class PlatformChannel;

// The preference store of the host's "shared_preferences" plug-in.
class PluginPreferenceStore final : public PreferenceStore {
public:
    explicit PluginPreferenceStore(PlatformChannel& channel)
        : channel_(channel)
    {
    }

    std::optional<std::string> getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override;

private:
    PlatformChannel& channel_;
};

} // namespace korvane
