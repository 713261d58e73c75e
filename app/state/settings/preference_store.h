#pragma once

#include <optional>
#include <string>

namespace korvane {

// The user's settings file that the store keeps out of this session: it was not read and is
// never written, so what is set lasts until quit. One the store cannot read, or cannot keep a
// change in, is kept out too, rather than reading nothing or dropping every change unsaid.
struct PreferenceStoreRefusal {
    enum class Reason { tooLarge,
        fifo,
        folder,
        notRegular,
        unreadable,
        unwritable };

    std::string file;
    Reason reason = Reason::notRegular;

    bool operator==(const PreferenceStoreRefusal&) const = default;
};

// The platform's store of string values (sharedPreferencesProvider). The start-up sequence hands
// the process's instance to the container as an override; tests hand in an in-memory one.
class PreferenceStore {
public:
    static constexpr const char* providerName = "sharedPreferencesProvider";

    virtual ~PreferenceStore() = default;
    // Nothing when the key has no entry or its entry is not text.
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    // Started, not awaited: a failed write is not reported.
    virtual void setString(const std::string& key, const std::string& value) = 0;
    // Set when the user's settings file was refused unread at start; it stays so for the process.
    virtual std::optional<PreferenceStoreRefusal> refusal() const { return std::nullopt; }
};

} // namespace korvane
