#pragma once

#include "model/behavior/behavior.h"
#include "model/keygroups/key_group_category.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

class KorvaneSpec;

// A group of the picker. A name "Parent_Child" is shown as Child under the heading Parent.
struct KeyGroup {
    std::string name;
    std::vector<BehaviorPtr> behaviors;
};

struct KeyCategoryGroups {
    KeyGroupCategory category;
    std::vector<KeyGroup> groups;
};

// Every behavior the picker offers: the four categories in order, groups in order.
using CategorizedKeyMap = std::vector<KeyCategoryGroups>;

// Cells of the two key-code grids: 6 rows of 22, row by row.
inline constexpr int keyGridRows = 6;
inline constexpr int keyGridCols = 22;

// Groups of behaviors whose types the spec supports; the key-code grids hold undefined
// placeholders in their empty cells.
CategorizedKeyMap buildCategorizedKeyMap(const KorvaneSpec& spec);

// The map for the model of a product code; KeyboardError unknownKeyboardModel when no model has it.
CategorizedKeyMap categorizedKeyMapFor(std::int64_t productCode);

const KeyCategoryGroups& categoryGroups(const CategorizedKeyMap& map, KeyGroupCategory category);

} // namespace korvane
