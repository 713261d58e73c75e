/*
 * Builds the US and JIS drawing configurations from one shared template that differs only in the
 * keyboard layout, and gives the config its hash and string form. Each accessor keeps its config
 * in a function-local static, so the config is built on the first call and the same reference is
 * returned after that. Both hash and toString walk the seven fields in declaration order.
 */
#include "model/layout/korvane_layout_ui_config.h"

#include "model/layout/keyboard_layouts.h"

#include <functional>
#include <string_view>

namespace korvane {

namespace {

// Both models share everything but the layout.
KorvaneLayoutUiConfig withLayout(const KeyboardLayout& layout)
{
    // Full keycaps are 45 by 45 with spacing 1. Mini-map keycaps are 10 by 10 with no spacing.
    // Padding is 10 on every side.
    return KorvaneLayoutUiConfig{
        .layout = layout,
        .size = {826, 330},
        .miniSize = {180, 70},
        .keycapShape = {.unitSize = {45, 45}, .width = 1, .height = 1, .spacing = 1.0, .polygon = std::nullopt},
        .miniKeycapShape = {.unitSize = {10, 10}, .width = 1, .height = 1, .spacing = 0.0, .polygon = std::nullopt},
        .framePainer = {},
        .padding = LayoutInsets::all(10),
    };
}

} // namespace

const KorvaneLayoutUiConfig& usLayoutUiConfig()
{
    static const KorvaneLayoutUiConfig config = withLayout(usKeyboardLayout());
    return config;
}

const KorvaneLayoutUiConfig& jisLayoutUiConfig()
{
    static const KorvaneLayoutUiConfig config = withLayout(jisKeyboardLayout());
    return config;
}

std::size_t KorvaneLayoutUiConfig::hash() const
{
    // The seed starts from the type name, so the start value depends on the type and not only on
    // the fields. Each field hash is then folded in order, so swapping two fields' values changes
    // the result.
    std::size_t seed = std::hash<std::string_view>{}("KorvaneLayoutUiConfig");
    for (std::size_t part : {layout.hash(), size.hash(), miniSize.hash(), keycapShape.hash(), miniKeycapShape.hash(),
             framePainer.hash(), padding.hash()}) {
        hashCombine(seed, part);
    }
    return seed;
}

std::string KorvaneLayoutUiConfig::toString() const
{
    return "KorvaneLayoutUiConfig(layout: " + layout.toString() + ", size: " + size.toString()
        + ", miniSize: " + miniSize.toString() + ", keycapShape: " + keycapShape.toString()
        + ", miniKeycapShape: " + miniKeycapShape.toString() + ", framePainer: " + framePainer.toString()
        + ", padding: " + padding.toString() + ")";
}

} // namespace korvane
