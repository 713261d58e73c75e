#pragma once

#include <string>

namespace korvane {

// A short hexadecimal tag of an object's address for trace lines (its low 20 bits).
std::string identityHash(const void* object);

} // namespace korvane
