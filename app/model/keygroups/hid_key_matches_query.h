#pragma once

#include "model/keys/hid_key.h"

#include <string_view>

namespace korvane {

// Whether a catalogue entry matches what the user typed: by legend (equal or contained), by
// sublegend, or by a word of its description, bracketed names included, that starts with the
// query. Shared by the key picker's search and the key-code suggest box.
bool hidKeyMatchesQuery(const HidKey& entry, std::string_view query);

} // namespace korvane
