#pragma once

#include <cstddef>
#include <cstdint>

namespace korvane::fuzz {

// Hands the first 64 bytes (zero-padded) to every request type's response check, once as they
// are and once with the request's own command code and parameters in place, so that the checks
// past the echo are reached too. A response check never throws; anything else is a finding.
int keyboardResponses(const std::uint8_t* data, std::size_t size);

} // namespace korvane::fuzz
