/*
 * Maps each KeyGroupCategory to a fixed "KeyGroupCategory.<name>" string, which operator<<
 * streams.
 */
#include "model/keygroups/key_group_category.h"

namespace korvane {

std::string toString(KeyGroupCategory category)
{
    switch (category) {
    case KeyGroupCategory::ansi:
        return "KeyGroupCategory.ansi";
    case KeyGroupCategory::isoJis:
        return "KeyGroupCategory.isoJis";
    case KeyGroupCategory::quantum:
        return "KeyGroupCategory.quantum";
    case KeyGroupCategory::device:
        return "KeyGroupCategory.device";
    }
    // Reached only for a value outside the four enumerators, such as one cast from an integer.
    return "KeyGroupCategory.unknown";
}

} // namespace korvane
