/*
 * Checks that nestKeyGroups turns a flat, ordered list of group names into a tree by splitting
 * each name on underscores. Leaves keep the position of their name in the input list, headings
 * collect the nodes that share a leading part, and a name that is already a whole group absorbs
 * any longer name under it. The cases run in one table, each labelled with SCOPED_TRACE.
 */
#include "editor/key_picker/nested_key_groups.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Leaf node: true here and false in heading() is what tells a selectable group from a heading, and
// index points back into the input names.
KeyGroupNode group(const char* part, std::size_t index)
{
    return {part, true, index, {}};
}
KeyGroupNode heading(const char* part, std::vector<KeyGroupNode> children)
{
    return {part, false, 0, std::move(children)};
}

TEST(NestKeyGroupsTest, SplitsNamesOnUnderscoresKeepingOrderAndDroppingWhatCollidesWithAGroup)
{
    struct Case {
        const char* name;
        std::vector<std::string> names;
        std::vector<KeyGroupNode> expected;
    };
    // In the last case the second "Media" keeps the first one's slot in the tree but carries index
    // 2, so a duplicate name replaces the earlier group instead of adding a node.
    const std::vector<Case> cases{
        {"flat names stay flat", {"Advanced", "Media"}, {group("Advanced", 0), group("Media", 1)}},
        {"parts share their heading",
            {"Advanced", "Layer_To Layer", "Layer_Toggle Layer", "Media"},
            {group("Advanced", 0), heading("Layer", {group("To Layer", 1), group("Toggle Layer", 2)}), group("Media", 3)}},
        {"deeper levels nest further", {"A_B_C", "A_D"}, {heading("A", {heading("B", {group("C", 0)}), group("D", 1)})}},
        {"a part naming a group drops the deeper parts", {"Layer", "Layer_To Layer"}, {group("Layer", 0)}},
        {"a later group of the same name takes the place", {"Media", "Macro", "Media"}, {group("Media", 2), group("Macro", 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nestKeyGroups(c.names), c.expected);
    }
}

} // namespace
} // namespace korvane
