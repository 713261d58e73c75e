/*
 * Hashes Protocol from a type-named seed plus the version; toString prints the raw version, so an
 * unread one shows -1.
 */
#include "keyboard/protocol/protocol.h"

#include "model/hash_combine.h"

namespace korvane {

std::size_t Protocol::hash() const
{
    std::size_t seed = hashSeed("Protocol");
    hashField(seed, version_);
    return seed;
}

std::string Protocol::toString() const
{
    return "Protocol(version: " + std::to_string(version_) + ")";
}

} // namespace korvane
