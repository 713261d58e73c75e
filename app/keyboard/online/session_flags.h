#pragma once

#include <string>

namespace korvane {

// What the commands of menus and command bars may do now.
struct SessionFlags {
    bool korvaneIsOnline = false;
    bool configIsLoaded = false;
    bool modelMismatch = false;
    bool disableOperation = false;
    bool editOnly = false;

    bool operator==(const SessionFlags&) const = default;
    std::string toString() const;
};

} // namespace korvane
