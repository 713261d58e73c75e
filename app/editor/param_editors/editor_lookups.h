#pragma once

#include "model/keys/key_name_map.h"

#include <memory>

namespace korvane {

class KeyboardModel;
class ProviderContainer;

// The model of the loaded configuration; null while nothing is loaded, and null with a warning
// when the loaded product code names none.
const KeyboardModel* loadedKeyboardModel(ProviderContainer& container);

// A copy of the current key-name map (the user's key settings with the loaded model: US or JIS legends,
// Windows or macOS names); the base map when no known model is loaded.
std::shared_ptr<const KeyNameMap> currentKeyNameMap(ProviderContainer& container);

} // namespace korvane
