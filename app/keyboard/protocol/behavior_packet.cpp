/*
 * Hashing and text form for a chunk's bindings, both built from the whole raws list.
 */
#include "keyboard/protocol/behavior_packet.h"

#include "model/hash_combine.h"
#include "model/string_form.h"

namespace korvane {

std::size_t BehaviorPacket::hash() const
{
    std::size_t seed = hashSeed("BehaviorPacket");
    // Folds in the list's combined hash after a type-name seed.
    hashCombine(seed, hashList(raws_));
    return seed;
}

std::string BehaviorPacket::toString() const
{
    return "BehaviorPacket(raws: " + listString(raws_) + ")";
}

} // namespace korvane
