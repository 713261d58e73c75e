/*
 * Hash and text form of the keymap storage status over busy, save error and load error.
 */
#include "keyboard/protocol/keymap_settings_status.h"

#include "model/hash_combine.h"

namespace korvane {

std::size_t KeymapSettingsStatus::hash() const
{
    // Type-name seed, then the three fields in declaration order.
    std::size_t seed = hashSeed("KeymapSettingsStatus");
    hashField(seed, busy_);
    hashField(seed, saveError_);
    hashField(seed, loadError_);
    return seed;
}

std::string KeymapSettingsStatus::toString() const
{
    return "KeymapSettingsStatus(busy: " + std::to_string(busy_) + ", saveError: " + std::to_string(saveError_) + ", loadError: " + std::to_string(loadError_) + ")";
}

} // namespace korvane
