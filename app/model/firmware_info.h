/*
 * Immutable value type for a keyboard's product code and its left and right application versions.
 * The with methods return changed copies through the three-argument constructor. Equality, hash(),
 * std::hash and stream output cover all three fields, so equal values hash alike.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

// Product code and firmware versions of the keyboard a configuration came from.
class FirmwareInfo {
public:
    static constexpr std::int64_t unknownProductCode = -1;
    static constexpr std::int64_t absentVersion = 0xFFFFFFFF;

    FirmwareInfo() = default;
    FirmwareInfo(std::int64_t productCode, std::int64_t appVersionLeft, std::int64_t appVersionRight)
        : productCode_(productCode)
        , appVersionLeft_(appVersionLeft)
        , appVersionRight_(appVersionRight)
    {
    }

    static FirmwareInfo fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    std::int64_t productCode() const { return productCode_; }
    std::int64_t appVersionLeft() const { return appVersionLeft_; }
    std::int64_t appVersionRight() const { return appVersionRight_; }

    FirmwareInfo withProductCode(std::int64_t v) const { return {v, appVersionLeft_, appVersionRight_}; }
    FirmwareInfo withAppVersionLeft(std::int64_t v) const { return {productCode_, v, appVersionRight_}; }
    FirmwareInfo withAppVersionRight(std::int64_t v) const { return {productCode_, appVersionLeft_, v}; }

    // Defaulted equality compares the fields in declaration order.
    bool operator==(const FirmwareInfo&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    // A default-constructed FirmwareInfo holds unknownProductCode and absentVersion twice, the
    // same values fromJson passes to its readers.
    std::int64_t productCode_ = unknownProductCode;
    std::int64_t appVersionLeft_ = absentVersion;
    std::int64_t appVersionRight_ = absentVersion;
};

inline std::ostream& operator<<(std::ostream& out, const FirmwareInfo& value)
{
    return out << value.toString();
}

} // namespace korvane

// Lets FirmwareInfo key unordered containers by forwarding to hash().
template <>
struct std::hash<korvane::FirmwareInfo> {
    std::size_t operator()(const korvane::FirmwareInfo& value) const { return value.hash(); }
};
