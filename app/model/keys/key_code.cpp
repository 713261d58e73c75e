/*
 * Turns a packed key value into a KeyCode by checking its usage against the key catalogue, and
 * gives keys a hash and a debug string.
 */
#include "model/keys/key_code.h"

#include <cstdio>

#include "log/app_logger.h"
#include "model/hash_combine.h"
#include "model/keys/key_catalogue.h"

namespace korvane {

KeyCode KeyCode::fromValue(std::int64_t value)
{
    // 0 is the empty key of a step just added ("Add Key"), not an unknown one.
    if (value == 0)
        return KeyCode();
    // Clearing bits 24-31 leaves the usage and shifting by 24 gives the modifiers; for example,
    // 0x02070004 splits into usage 0x070004 and mods 0x02, which is left shift.
    const std::int64_t usage = value & ~static_cast<std::int64_t>(0xFF000000);
    if (!isKnownKeyUsage(usage)) {
        appLogger().error("Unknown keycode: " + std::to_string(usage));
        return KeyCode();
    }
    return KeyCode(usage, value >> 24);
}

std::size_t KeyCode::hash() const
{
    std::size_t seed = hashSeed("KeyCode");
    hashField(seed, code_);
    hashField(seed, mods_);
    return seed;
}

std::string KeyCode::toString() const
{
    char mods[24];
    std::snprintf(mods, sizeof mods, "%llx", static_cast<unsigned long long>(mods_));
    return "key:" + std::to_string(code_) + ", mods:0x" + mods;
}

} // namespace korvane
