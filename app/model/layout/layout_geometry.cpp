/*
 * Gives the three geometry value types their hash and string forms. Every double is hashed with
 * std::hash<double> and printed through formatLayoutDouble, so all string forms show numbers the
 * same way.
 */
#include "model/layout/layout_geometry.h"

#include <charconv>
#include <functional>

namespace korvane {

std::string formatLayoutDouble(double value)
{
    char buffer[64];
    // With no format argument, std::to_chars writes the shortest text that reads back to the same
    // double, and that text fits easily in 64 bytes.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Text with no '.', exponent or 'n' (as in "inf" and "nan") is integral, so 3 becomes "3.0"
    // and -3 becomes "-3.0", while 2.5, 1e+20 and inf stay as they are.
    if (text.find_first_of(".eEn") == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::size_t LayoutPoint::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("LayoutPoint");
    hashCombine(seed, std::hash<double>{}(x));
    hashCombine(seed, std::hash<double>{}(y));
    return seed;
}

std::string LayoutPoint::toString() const
{
    return "LayoutPoint(x: " + formatLayoutDouble(x) + ", y: " + formatLayoutDouble(y) + ")";
}

std::size_t LayoutSize::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("LayoutSize");
    hashCombine(seed, std::hash<double>{}(width));
    hashCombine(seed, std::hash<double>{}(height));
    return seed;
}

std::string LayoutSize::toString() const
{
    return "LayoutSize(width: " + formatLayoutDouble(width) + ", height: " + formatLayoutDouble(height) + ")";
}

std::size_t LayoutInsets::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("LayoutInsets");
    // The fields are folded in left, top, right, bottom order, so two insets with the same values
    // in a different order hash differently.
    for (double v : {left, top, right, bottom}) {
        hashCombine(seed, std::hash<double>{}(v));
    }
    return seed;
}

std::string LayoutInsets::toString() const
{
    return "LayoutInsets(left: " + formatLayoutDouble(left) + ", top: " + formatLayoutDouble(top)
        + ", right: " + formatLayoutDouble(right) + ", bottom: " + formatLayoutDouble(bottom) + ")";
}

} // namespace korvane
