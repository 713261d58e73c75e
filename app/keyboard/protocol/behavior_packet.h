#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "model/behavior_raw.h"

namespace korvane {

// The bindings of one chunk of a layer or macro (at most 6 travel in one packet).
class BehaviorPacket {
public:
    BehaviorPacket() = default;
    explicit BehaviorPacket(std::vector<BehaviorRaw> raws)
        : raws_(std::move(raws))
    {
    }

    const std::vector<BehaviorRaw>& raws() const { return raws_; }

    bool operator==(const BehaviorPacket&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::vector<BehaviorRaw> raws_;
};

inline std::ostream& operator<<(std::ostream& out, const BehaviorPacket& value)
{
    return out << value.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::BehaviorPacket> {
    std::size_t operator()(const korvane::BehaviorPacket& value) const { return value.hash(); }
};
