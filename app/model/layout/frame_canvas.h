#pragma once

#include "model/layout/frame_path.h"

#include <cstdint>

namespace korvane {

// What the frame painter needs from a drawing surface; the screens adapt their painter to it.
class FrameCanvas {
public:
    virtual ~FrameCanvas() = default;
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void fillPath(const FramePath& path, std::uint32_t argb) = 0;
    virtual void strokePath(const FramePath& path, const FrameStroke& stroke) = 0;
};

} // namespace korvane
