/*
 * Wraps the free-byte count of the settings storage as a comparable, hashable value. Its default
 * of -1 lets a default-built status stand for one never read, kept apart from a reading of zero
 * free bytes; equality, hashing and printing all use that one field.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// Free bytes of the keyboard's settings storage; -1 when not read.
class SettingsStatus {
public:
    SettingsStatus() = default;
    explicit SettingsStatus(std::int64_t availableByte)
        : availableByte_(availableByte)
    {
    }

    std::int64_t availableByte() const { return availableByte_; }

    bool operator==(const SettingsStatus&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t availableByte_ = -1;
};

inline std::ostream& operator<<(std::ostream& out, const SettingsStatus& value)
{
    return out << value.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::SettingsStatus> {
    std::size_t operator()(const korvane::SettingsStatus& value) const { return value.hash(); }
};
