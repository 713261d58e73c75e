/*
 * Renders the five flags as one line, each with its field name and true or false, in declaration
 * order.
 */
#include "keyboard/online/session_flags.h"

namespace korvane {

namespace {

const char* text(bool value)
{
    return value ? "true" : "false";
}

} // namespace

std::string SessionFlags::toString() const
{
    // With all defaults this gives SessionFlags(korvaneIsOnline: false, configIsLoaded: false, and
    // so on).
    return std::string("SessionFlags(korvaneIsOnline: ") + text(korvaneIsOnline) + ", configIsLoaded: " + text(configIsLoaded) + ", modelMismatch: " + text(modelMismatch) + ", disableOperation: " + text(disableOperation) + ", editOnly: " + text(editOnly) + ")";
}

} // namespace korvane
