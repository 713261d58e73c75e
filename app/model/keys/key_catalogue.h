#pragma once

#include "model/keys/key_name_map.h"

namespace korvane {

// The key catalogue: process-wide constants, built on first use and never changed.
// The base map (US legends, Windows names) decides which key usages exist at all.
const KeyNameMap& hidKeyNamesBase();

const KeyNameMap& hidKeyNamesUsWindows(); // the base map itself
const KeyNameMap& hidKeyNamesUsMacOs();
const KeyNameMap& hidKeyNamesJisWindows();
const KeyNameMap& hidKeyNamesJisMacOs();

// A usage is known exactly when the base map holds it.
inline bool isKnownKeyUsage(std::int64_t code)
{
    return hidKeyNamesBase().contains(code);
}

} // namespace korvane
