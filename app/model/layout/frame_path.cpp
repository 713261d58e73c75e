/*
 * Records outline segments for the frame painter and recovers geometry from them: the current
 * point, the centre of a quarter arc, and the list of segment end points.
 */
#include "model/layout/frame_path.h"

#include <stdexcept>

namespace korvane {

FramePath& FramePath::moveTo(double x, double y)
{
    segments_.push_back({PathSegment::Kind::moveTo, {x, y}, 0, true});
    return *this;
}

FramePath& FramePath::lineTo(double x, double y)
{
    segments_.push_back({PathSegment::Kind::lineTo, {x, y}, 0, true});
    return *this;
}

FramePath& FramePath::relativeArcTo(double dx, double dy, double radius, bool clockwise)
{
    LayoutPoint from = currentPoint();
    // A relative arc is stored with an absolute end point taken from the current point, which is
    // the origin when no segment exists yet.
    segments_.push_back({PathSegment::Kind::arcTo, {from.x + dx, from.y + dy}, radius, clockwise});
    return *this;
}

LayoutPoint FramePath::currentPoint() const
{
    return segments_.empty() ? LayoutPoint{} : segments_.back().to;
}

LayoutPoint FramePath::arcCenter(std::size_t index) const
{
    if (index == 0 || index >= segments_.size() || segments_[index].kind != PathSegment::Kind::arcTo) {
        throw std::out_of_range("no arc at this segment");
    }
    const LayoutPoint p0 = segments_[index - 1].to;
    const PathSegment& arc = segments_[index];
    const LayoutPoint p1 = arc.to;
    // A quarter arc's centre shares one coordinate with each end; the turn picks which.
    for (LayoutPoint c : {LayoutPoint{p0.x, p1.y}, LayoutPoint{p1.x, p0.y}}) {
        // The cross product of centre-to-start and centre-to-end is positive for a clockwise turn
        // on a y-down screen. For example, from (335,2) to (340,7), candidate (335,7) gives 0*0 -
        // (-5)*5 = 25 > 0, so a clockwise arc takes it.
        double cross = (p0.x - c.x) * (p1.y - c.y) - (p0.y - c.y) * (p1.x - c.x);
        if ((cross > 0) == arc.clockwise) {
            return c;
        }
    }
    return {p0.x, p1.y};
}

std::vector<LayoutPoint> FramePath::vertices() const
{
    std::vector<LayoutPoint> points;
    points.reserve(segments_.size());
    for (const auto& segment : segments_) {
        points.push_back(segment.to);
    }
    return points;
}

} // namespace korvane
