#include "editor/key_action/filter.h"

namespace korvane {

// Every value other than layer gives "Filter.macro".
std::string toString(Filter filter)
{
    return filter == Filter::layer ? "Filter.layer" : "Filter.macro";
}

} // namespace korvane
