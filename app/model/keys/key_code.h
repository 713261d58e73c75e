#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace korvane {

// A key with modifiers. Packed, the modifier byte sits in bits 24-31 above the
// usage page (bits 16-23) and usage id (bits 0-15).
class KeyCode {
public:
    // Modifier bits of mods.
    static constexpr std::int64_t leftCtrl = 0x01;
    static constexpr std::int64_t leftShift = 0x02;
    static constexpr std::int64_t leftAlt = 0x04;
    static constexpr std::int64_t leftGui = 0x08;
    static constexpr std::int64_t rightCtrl = 0x10;
    static constexpr std::int64_t rightShift = 0x20;
    static constexpr std::int64_t rightAlt = 0x40;
    static constexpr std::int64_t rightGui = 0x80;

    constexpr KeyCode() = default;
    constexpr KeyCode(std::int64_t code, std::int64_t mods)
        : code_(code)
        , mods_(mods)
    {
    }

    // A usage the key catalogue does not know gives the empty key and an error log line.
    static KeyCode fromValue(std::int64_t value);

    constexpr std::int64_t code() const { return code_; }
    constexpr std::int64_t mods() const { return mods_; }
    constexpr std::int64_t value() const { return code_ | (mods_ << 24); }

    constexpr KeyCode withCode(std::int64_t code) const { return KeyCode(code, mods_); }
    constexpr KeyCode withMods(std::int64_t mods) const { return KeyCode(code_, mods); }

    constexpr bool operator==(const KeyCode& other) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t code_ = 0;
    std::int64_t mods_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const KeyCode& key)
{
    return out << key.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::KeyCode> {
    std::size_t operator()(const korvane::KeyCode& key) const { return key.hash(); }
};
