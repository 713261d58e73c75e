#pragma once

#include "state/settings/preference_store.h"

#include <map>

namespace korvane {

// A preference store that lives in memory: for tests, and for a process without a platform store.
class InMemoryPreferenceStore final : public PreferenceStore {
public:
    InMemoryPreferenceStore() = default;
    explicit InMemoryPreferenceStore(std::map<std::string, std::string> entries)
        : entries_(std::move(entries))
    {
    }

    std::optional<std::string> getString(const std::string& key) const override
    {
        auto found = entries_.find(key);
        return found == entries_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    void setString(const std::string& key, const std::string& value) override
    {
        entries_[key] = value;
        ++writes_;
    }

    std::optional<PreferenceStoreRefusal> refusal() const override { return refusal_; }
    // Stands for a store whose file was refused: values are still held for the session.
    void refuse(PreferenceStoreRefusal refusal) { refusal_ = std::move(refusal); }

    const std::map<std::string, std::string>& entries() const { return entries_; }
    int writes() const { return writes_; }

private:
    std::map<std::string, std::string> entries_;
    int writes_ = 0;
    std::optional<PreferenceStoreRefusal> refusal_;
};

} // namespace korvane
