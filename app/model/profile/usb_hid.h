/*
 * Value type for a keyboard model's vid and pid, with equality, hashing and stream output so it
 * can key unordered containers.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// The USB identity of a keyboard model.
class UsbHid {
public:
    UsbHid(std::int64_t vid, std::int64_t pid)
        : vid_(vid)
        , pid_(pid)
    {
    }

    std::int64_t vid() const { return vid_; }
    std::int64_t pid() const { return pid_; }

    // Compares vid and pid, the same two fields hash mixes, so equal values hash alike.
    bool operator==(const UsbHid&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t vid_;
    std::int64_t pid_;
};

inline std::ostream& operator<<(std::ostream& out, const UsbHid& value)
{
    return out << value.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::UsbHid> {
    std::size_t operator()(const korvane::UsbHid& value) const { return value.hash(); }
};
