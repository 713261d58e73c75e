/*
 * Value record of the keymap storage state, filled by the status request from response bytes 1, 2
 * and 3.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// State of the keyboard's keymap storage; busy while a save or delete runs.
class KeymapSettingsStatus {
public:
    // All zero: not busy and no errors, which a status request reports until a response passes.
    KeymapSettingsStatus() = default;
    KeymapSettingsStatus(std::int64_t busy,
        std::int64_t saveError,
        std::int64_t loadError)
        : busy_(busy)
        , saveError_(saveError)
        , loadError_(loadError)
    {
    }

    // Each getter returns the raw byte value, 0 to 255 when parsed, not a bool.
    std::int64_t busy() const { return busy_; }
    std::int64_t saveError() const { return saveError_; }
    std::int64_t loadError() const { return loadError_; }

    bool operator==(const KeymapSettingsStatus&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t busy_ = 0;
    std::int64_t saveError_ = 0;
    std::int64_t loadError_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const KeymapSettingsStatus& value)
{
    return out << value.toString();
}

} // namespace korvane

// Forwards to hash() so the type can key unordered containers.
template <>
struct std::hash<korvane::KeymapSettingsStatus> {
    std::size_t operator()(const korvane::KeymapSettingsStatus& value) const { return value.hash(); }
};
