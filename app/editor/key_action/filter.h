#pragma once

#include <string>

namespace korvane {

// Where an edited behavior lives; picks the spec's list of behaviors offered for it.
enum class Filter { layer,
    macro };

// "Filter.layer"
std::string toString(Filter filter);

} // namespace korvane
