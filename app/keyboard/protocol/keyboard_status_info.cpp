/*
 * Hash and text form of the status record, each covering all three fields.
 */
#include "keyboard/protocol/keyboard_status_info.h"

#include "model/hash_combine.h"

namespace korvane {

std::size_t KeyboardStatusInfo::hash() const
{
    // Seeds from the type name, then folds in up time, left level and right level in that order.
    std::size_t seed = hashSeed("KeyboardStatusInfo");
    hashField(seed, upTimeMillseconds_);
    hashField(seed, batteryLevelLeft_);
    hashField(seed, batteryLevelRight_);
    return seed;
}

std::string KeyboardStatusInfo::toString() const
{
    // Levels print as plain numbers, so an unknown level shows as 255.
    return "KeyboardStatusInfo(upTimeMillseconds: " + std::to_string(upTimeMillseconds_) + ", batteryLevelLeft: " + std::to_string(batteryLevelLeft_) + ", batteryLevelRight: " + std::to_string(batteryLevelRight_) + ")";
}

} // namespace korvane
