#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace korvane {

// The two keyboard models. Code them by codeOf, never by position: the code is the
// product code the keyboard reports.
enum class KorvaneModelType { jis,
    us };

std::int64_t codeOf(KorvaneModelType type);
std::optional<KorvaneModelType> modelTypeFromCode(std::int64_t productCode);
// "KorvaneModelType.jis"
std::string toString(KorvaneModelType type);

inline std::ostream& operator<<(std::ostream& out, KorvaneModelType type)
{
    return out << toString(type);
}

} // namespace korvane
