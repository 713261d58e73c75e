#pragma once

#include "model/behavior/behavior.h"

#include <string>

namespace korvane {

class KeyNameMap;
class KorvaneSpec;

// What a keycap shows of one behavior, worked out before it is drawn.
struct KeycapContent {
    bool showLabel = false; // every behavior but a key press
    std::string label; // the behavior's keycap label
    std::string legend; // key symbols, centred
    bool hasWarning = false; // parameters the model's spec rejects: the warning replaces the legend
    bool hasModifier = false; // firstKey or secondKey carries modifier bits
    std::string tooltip; // the behavior's description

    bool operator==(const KeycapContent&) const = default;
};

// The cap's texts as one line, as the cap shows them: the label, then the legend; the description
// when the cap shows no text.
std::string keycapShownText(const KeycapContent& content);

// The legend from the catalogue entries of the behavior's keys in the current key-name map.
std::string keycapLegend(const Behavior& behavior, const KeyNameMap& keyNames);

// `spec` is the spec of the loaded configuration's model; without one no check runs.
KeycapContent keycapContentOf(const Behavior& behavior, const KeyNameMap& keyNames, const KorvaneSpec* spec);

} // namespace korvane
