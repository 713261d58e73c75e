#pragma once

#include "model/layout/frame_canvas.h"
#include "model/layout/frame_path.h"
#include "model/layout/layout_geometry.h"

#include <cstdint>
#include <string>

namespace korvane {

// Draws the two units' case behind the keys of the 826 x 330 layer keyboard, at fixed
// coordinates whatever size it is given.
class KeyboardFramePainter {
public:
    static constexpr std::uint32_t fillArgb = 0xFF464242;
    static const FrameStroke& stroke();

    static const FramePath& leftUnitOutline();
    static const FramePath& rightUnitOutline();

    void paint(FrameCanvas& canvas, LayoutSize size) const;
    // The drawing never depends on state, so it never needs repainting.
    bool shouldRepaint(const KeyboardFramePainter&) const { return false; }

    bool operator==(const KeyboardFramePainter&) const = default;
    std::size_t hash() const;
    std::string toString() const { return "KeyboardFramePainter()"; }
};

} // namespace korvane
