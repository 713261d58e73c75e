/*
 * Works out what a keycap shows of a behavior. A label is shown for everything but a key press.
 * The legend holds key symbols found in the key-name map. It also sets the warning and modifier
 * flags and takes the description as tooltip. keycapShownText flattens these texts back into one
 * line.
 */
#include "editor/drawing/keycap_content.h"

#include "model/keys/key_name_map.h"

#include <algorithm>

namespace korvane {

namespace {

const HidKey* entryOf(const std::optional<KeyCode>& key, const KeyNameMap& keyNames)
{
    // Null when there is no key or when its code has no entry in the map.
    return key ? keyNames.find(key->code()) : nullptr;
}

bool hasMods(const std::optional<KeyCode>& key)
{
    // Any modifier bit counts.
    return key && key->mods() != 0;
}

} // namespace

std::string keycapLegend(const Behavior& behavior, const KeyNameMap& keyNames)
{
    const HidKey* first = entryOf(behavior.firstKey(), keyNames);
    // Without a catalogue entry for the first key the legend is empty, even when the second key
    // has one.
    if (!first) {
        return {};
    }
    if (const HidKey* second = entryOf(behavior.secondKey(), keyNames)) {
        // Two known keys show both symbols separated by a space.
        return first->symbol() + " " + second->symbol();
    }
    // For a key press with a sublegend, the sublegend sits on a line above the symbol.
    if (behavior.type() == BehaviorType::keyPress && first->sublegend()) {
        return *first->sublegend() + "\n" + first->symbol();
    }
    return first->symbol();
}

std::string keycapShownText(const KeycapContent& content)
{
    // Example: label "tap" with legend "A\nB" gives "tap A B". An empty label and legend fall back
    // to the tooltip.
    std::string shown = content.showLabel ? content.label : std::string();
    if (!content.legend.empty())
        shown += (shown.empty() ? "" : " ") + content.legend;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown.empty() ? content.tooltip : shown;
}

KeycapContent keycapContentOf(const Behavior& behavior, const KeyNameMap& keyNames, const KorvaneSpec* spec)
{
    KeycapContent content;
    content.showLabel = behavior.type() != BehaviorType::keyPress;
    if (content.showLabel) {
        content.label = behavior.keycapLabel();
    }
    content.legend = keycapLegend(behavior, keyNames);
    // With no spec, hasWarning stays false.
    content.hasWarning = spec && behavior.hasParameterError(*spec);
    content.hasModifier = hasMods(behavior.firstKey()) || hasMods(behavior.secondKey());
    content.tooltip = behavior.description(
        entryOf(behavior.firstKey(), keyNames), entryOf(behavior.secondKey(), keyNames));
    return content;
}

} // namespace korvane
