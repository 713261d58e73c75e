/*
 * Hashes SettingsStatus from a type-named seed plus the byte count; toString prints it raw, so an
 * unread status shows -1.
 */
#include "keyboard/protocol/settings_status.h"

#include "model/hash_combine.h"

namespace korvane {

std::size_t SettingsStatus::hash() const
{
    std::size_t seed = hashSeed("SettingsStatus");
    hashField(seed, availableByte_);
    return seed;
}

std::string SettingsStatus::toString() const
{
    return "SettingsStatus(availableByte: " + std::to_string(availableByte_) + ")";
}

} // namespace korvane
