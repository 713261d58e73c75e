#include "log/identity_hash.h"

#include <charconv>
#include <cstdint>

namespace korvane {

// Not a string stream: that would set up the stream locale on the start-up's path.
std::string identityHash(const void* object)
{
    char hex[8];
    const auto end = std::to_chars(hex, hex + sizeof hex, reinterpret_cast<std::uintptr_t>(object) & 0xFFFFF, 16).ptr;
    return std::string(hex, end);
}

} // namespace korvane
