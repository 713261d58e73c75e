/*
 * Turns the flat list of group names into the picker's nested tree: each name is split on
 * underscores, then inserted level by level, adding headings where needed and ending in a node
 * that holds the group's index.
 */
#include "editor/key_picker/nested_key_groups.h"

#include <algorithm>
#include <span>

namespace korvane {

namespace {

// "Layer_To Layer" yields {"Layer", "To Layer"}; a name without '_' yields just itself, and
// adjacent or trailing underscores yield empty parts.
std::vector<std::string> splitParts(const std::string& name)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('_', start);
        parts.push_back(name.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

void insert(std::vector<KeyGroupNode>& level, std::span<const std::string> parts, std::size_t groupIndex)
{
    auto found = std::find_if(level.begin(), level.end(), [&](const KeyGroupNode& node) { return node.part == parts[0]; });
    if (parts.size() == 1) {
        KeyGroupNode group{parts[0], true, groupIndex, {}};
        if (found == level.end())
            level.push_back(std::move(group));
        else
            *found = std::move(group);
        return;
    }
    if (found == level.end()) {
        level.push_back(KeyGroupNode{parts[0], false, 0, {}});
        // push_back may reallocate, so the iterator is taken again from the new last element.
        found = level.end() - 1;
    } else if (found->isGroup) {
        // A group already holds this part, so the deeper parts are dropped.
        return;
    }
    insert(found->children, parts.subspan(1), groupIndex);
}

} // namespace

std::vector<KeyGroupNode> nestKeyGroups(const std::vector<std::string>& groupNames)
{
    std::vector<KeyGroupNode> tree;
    for (std::size_t i = 0; i < groupNames.size(); ++i) {
        const std::vector<std::string> parts = splitParts(groupNames[i]);
        insert(tree, parts, i);
    }
    return tree;
}

} // namespace korvane
