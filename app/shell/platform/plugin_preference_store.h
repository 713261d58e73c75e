#pragma once

#include "state/settings/preference_store.h"

namespace korvane {

class PlatformChannel;

// The preference store of the host's "shared_preferences" plug-in.
class PluginPreferenceStore final : public PreferenceStore {
public:
    // Asks the host once whether it refused the user's settings file.
    explicit PluginPreferenceStore(PlatformChannel& channel);

    std::optional<std::string> getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override;
    std::optional<PreferenceStoreRefusal> refusal() const override { return refusal_; }

private:
    PlatformChannel& channel_;
    std::optional<PreferenceStoreRefusal> refusal_;
};

} // namespace korvane
