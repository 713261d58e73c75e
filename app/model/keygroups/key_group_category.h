#pragma once

#include <array>
#include <ostream>
#include <string>

namespace korvane {

// The tabs of the key picker, in this order.
enum class KeyGroupCategory { ansi,
    isoJis,
    quantum,
    device };

inline constexpr std::array<KeyGroupCategory, 4> allKeyGroupCategories{
    KeyGroupCategory::ansi, KeyGroupCategory::isoJis, KeyGroupCategory::quantum, KeyGroupCategory::device};

// "KeyGroupCategory.isoJis"
std::string toString(KeyGroupCategory category);

inline std::ostream& operator<<(std::ostream& out, KeyGroupCategory category)
{
    return out << toString(category);
}

} // namespace korvane
