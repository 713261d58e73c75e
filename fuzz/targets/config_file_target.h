#pragma once

#include <cstddef>
#include <cstdint>

namespace korvane::fuzz {

// Opens arbitrary bytes as a configuration file does: the UTF-8 check, then the parse with its
// version check, repairs and verification; what opens is encoded and parsed again and must come
// back equal. Expected refusals return; anything else (a crash, an unexpected exception, a
// difference) is a finding and aborts.
int configFileOpen(const std::uint8_t* data, std::size_t size);

} // namespace korvane::fuzz
