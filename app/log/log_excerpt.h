#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// A value as it goes into a log line: whole when short, else its first maxBytes (cut on a UTF-8
// character border), "…" and its length, so that an outsized value cannot grow the log.
std::string logExcerpt(std::string_view text, std::size_t maxBytes = 80);

} // namespace korvane
