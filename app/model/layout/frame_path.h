#pragma once

#include "model/layout/layout_geometry.h"

#include <cstdint>
#include <vector>

namespace korvane {

// One step of an outline in logical pixels. Arcs are quarter circles from the current point
// to `to`; `clockwise` is as seen on screen (y grows downwards).
struct PathSegment {
    enum class Kind { moveTo,
        lineTo,
        arcTo };

    Kind kind = Kind::lineTo;
    LayoutPoint to;
    double radius = 0;
    bool clockwise = true;

    bool operator==(const PathSegment&) const = default;
};

// A closed outline built from relative arcs and absolute lines, as a painter replays it.
class FramePath {
public:
    FramePath& moveTo(double x, double y);
    FramePath& lineTo(double x, double y);
    // Arc of `radius` ending at the current point plus (dx, dy).
    FramePath& relativeArcTo(double dx, double dy, double radius, bool clockwise);

    const std::vector<PathSegment>& segments() const { return segments_; }
    LayoutPoint currentPoint() const;
    // The centre of the quarter arc at `index`, from its start point and turn direction.
    LayoutPoint arcCenter(std::size_t index) const;
    // Corner points in order (arc ends included), for hit tests and bounds.
    std::vector<LayoutPoint> vertices() const;

    bool operator==(const FramePath&) const = default;

private:
    std::vector<PathSegment> segments_;
};

struct FrameStroke {
    std::uint32_t argb = 0xFF000000;
    double width = 2;
    bool roundCap = true;

    bool operator==(const FrameStroke&) const = default;
};

} // namespace korvane
