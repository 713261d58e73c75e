#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korvane {

// One level of the picker's group tree: a heading holding further nodes, or the entry list of
// the group at `groupIndex`.
struct KeyGroupNode {
    std::string part;
    bool isGroup = false;
    std::size_t groupIndex = 0;
    std::vector<KeyGroupNode> children;

    bool operator==(const KeyGroupNode&) const = default;
};

// Group names split on "_": "Layer_To Layer" becomes the group "To Layer" under the heading
// "Layer". Order of first appearance is kept; a later group of an existing name takes its place;
// where a part names a group already at that level, the later group's deeper parts are dropped.
std::vector<KeyGroupNode> nestKeyGroups(const std::vector<std::string>& groupNames);

} // namespace korvane
