/*
 * Wraps the protocol version as a comparable, hashable value whose default is -1, so a
 * default-built Protocol stands for a version never read, which verifyKeyboard rejects. Equality,
 * std::hash and operator<< all use that one field.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// Protocol version the keyboard speaks; -1 when not read.
class Protocol {
public:
    Protocol() = default;
    explicit Protocol(std::int64_t version)
        : version_(version)
    {
    }

    std::int64_t version() const { return version_; }

    bool operator==(const Protocol&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t version_ = -1;
};

inline std::ostream& operator<<(std::ostream& out, const Protocol& value)
{
    return out << value.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::Protocol> {
    std::size_t operator()(const korvane::Protocol& value) const { return value.hash(); }
};
