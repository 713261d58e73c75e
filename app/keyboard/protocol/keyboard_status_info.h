/*
 * Value record of the keyboard's up time and both battery levels, compared, hashed and printed
 * over all three fields.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// Up time and battery levels; a level of 255 stands for no known level.
class KeyboardStatusInfo {
public:
    // Gives up time 0 and both levels 255, which is what a status request holds until a response
    // passes.
    KeyboardStatusInfo() = default;
    KeyboardStatusInfo(std::int64_t upTimeMillseconds,
        std::int64_t batteryLevelLeft,
        std::int64_t batteryLevelRight)
        : upTimeMillseconds_(upTimeMillseconds)
        , batteryLevelLeft_(batteryLevelLeft)
        , batteryLevelRight_(batteryLevelRight)
    {
    }

    std::int64_t upTimeMillseconds() const { return upTimeMillseconds_; }
    std::int64_t batteryLevelLeft() const { return batteryLevelLeft_; }
    std::int64_t batteryLevelRight() const { return batteryLevelRight_; }

    bool operator==(const KeyboardStatusInfo&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t upTimeMillseconds_ = 0;
    // The request fills each level from one response byte, so parsed values stay within 0 to 255.
    std::int64_t batteryLevelLeft_ = 255;
    std::int64_t batteryLevelRight_ = 255;
};

inline std::ostream& operator<<(std::ostream& out, const KeyboardStatusInfo& value)
{
    return out << value.toString();
}

} // namespace korvane

// Lets the type key std::unordered_map and std::unordered_set by forwarding to hash().
template <>
struct std::hash<korvane::KeyboardStatusInfo> {
    std::size_t operator()(const korvane::KeyboardStatusInfo& value) const { return value.hash(); }
};
