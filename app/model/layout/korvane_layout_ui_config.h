#pragma once

#include "model/layout/keyboard_frame_painter.h"
#include "model/layout/keyboard_layout.h"
#include "model/layout/keycap_shape.h"
#include "model/layout/layout_geometry.h"

#include <ostream>
#include <string>

namespace korvane {

// How one keyboard model is drawn: full layer keyboard and mini map.
struct KorvaneLayoutUiConfig {
    KeyboardLayout layout;
    LayoutSize size;
    LayoutSize miniSize;
    KeycapShape keycapShape;
    KeycapShape miniKeycapShape;
    KeyboardFramePainter framePainer; // sic: framePainter names the layout view's field
    LayoutInsets padding;

    bool operator==(const KorvaneLayoutUiConfig&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

const KorvaneLayoutUiConfig& usLayoutUiConfig();
const KorvaneLayoutUiConfig& jisLayoutUiConfig();

inline std::ostream& operator<<(std::ostream& out, const KorvaneLayoutUiConfig& value)
{
    return out << value.toString();
}

} // namespace korvane
