#pragma once

namespace korvane {

// Which unit a silhouette shows.
enum class SplitCardSide { left,
    right,
    standalone };

} // namespace korvane
