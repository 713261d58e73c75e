#pragma once

#include <string>

namespace korvane {

// "[a, b]" from the string forms of the items.
template <typename Range>
std::string listString(const Range& range)
{
    std::string result = "[";
    bool first = true;
    for (const auto& item : range) {
        if (!first)
            result += ", ";
        first = false;
        result += item.toString();
    }
    return result + "]";
}

// "{k: v, k: v}" with integer keys, in the map's order; valueString formats one value.
template <typename Map, typename ValueString>
std::string mapString(const Map& map, ValueString valueString)
{
    std::string result = "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first)
            result += ", ";
        first = false;
        result += std::to_string(key) + ": " + valueString(value);
    }
    return result + "}";
}

} // namespace korvane
