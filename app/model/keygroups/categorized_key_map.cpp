/*
 * Builds the catalog of behaviors that the key picker offers for one keyboard spec. Two fixed
 * key-code grids are parsed from text into key presses. The quantum groups come from fixed lists
 * and per-layer behaviors, and the device groups appear only for behavior types the spec supports.
 * categorizedKeyMapFor caches the map for the last product code it was asked for, and
 * categoryGroups finds one category in a built map.
 */
#include "model/keygroups/categorized_key_map.h"

#include "model/behavior/behaviors.h"
#include "model/profile/keyboard_model.h"
#include "model/profile/korvane_spec.h"

#include <initializer_list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace korvane {

namespace {

// Keyboard-page usage ids in hexadecimal, a dash for an empty cell.
constexpr const char* ansiGrid[keyGridRows] = {
    "29 3A 3B 3C 3D 3E 3F 40 41 42 43 44 45 46 47 48 - - - - - -",
    "35 1E 1F 20 21 22 23 24 25 26 27 2D 2E 2A 49 4A 4B 53 54 55 56 -",
    "2B 14 1A 08 15 17 1C 18 0C 12 13 2F 30 31 4C 4D 4E 5F 60 61 57 -",
    "39 04 16 07 09 0A 0B 0D 0E 0F 33 34 28 5C 5D 5E - - - - - -",
    "E1 1D 1B 06 19 05 11 10 36 37 38 E5 52 59 5A 5B 58 - - - - -",
    "E0 E3 E2 2C E6 E7 65 E4 50 51 4F 62 63 - - - - - - - - -",
};

constexpr const char* isoJisGrid[keyGridRows] = {
    "29 3A 3B 3C 3D 3E 3F 40 41 42 43 44 45 46 47 48 - - - - - -",
    "35 1E 1F 20 21 22 23 24 25 26 27 2D 2E 89 2A 49 4A 4B 53 54 55 56",
    "2B 14 1A 08 15 17 1C 18 0C 12 13 2F 30 28 4C 4D 4E 5F 60 61 57 -",
    "39 04 16 07 09 0A 0B 0D 0E 0F 33 34 32 5C 5D 5E - - - - - -",
    "E1 1D 1B 06 19 05 11 10 36 37 38 87 E5 52 59 5A 5B 58 - - - -",
    "E0 E3 E2 8B 2C 8A 88 E6 E7 65 E4 50 51 4F 62 63 - - - - - -",
};

BehaviorPtr keyPress(std::int64_t value)
{
    return Behavior::create(BehaviorType::keyPress, value, 0);
}

// Each row is split on single spaces. A "-" cell becomes an undefined behavior, and any other cell
// is read as hexadecimal and combined with 0x070000, so "2A" becomes 0x07002A. Two adjacent spaces
// would give an empty cell, which std::stoll rejects by throwing std::invalid_argument.
std::vector<BehaviorPtr> gridBehaviors(const char* const (&rows)[keyGridRows])
{
    std::vector<BehaviorPtr> cells;
    for (std::string_view row : rows) {
        std::size_t before = cells.size();
        while (!row.empty()) {
            std::size_t space = row.find(' ');
            std::string_view cell = row.substr(0, space);
            row = space == std::string_view::npos ? std::string_view{} : row.substr(space + 1);
            if (cell == "-") {
                cells.push_back(Behavior::create(BehaviorType::undefined, 0, 0));
            } else {
                cells.push_back(keyPress(0x070000 | std::stoll(std::string(cell), nullptr, 16)));
            }
        }
        // Each row must yield exactly keyGridCols cells, so a grid gives 6 × 22 = 132 behaviors; a
        // row of any other length throws std::logic_error when the map is built.
        if (cells.size() - before != keyGridCols) {
            throw std::logic_error("key grid row without 22 cells");
        }
    }
    return cells;
}

std::vector<BehaviorPtr> keyPresses(std::initializer_list<std::int64_t> values)
{
    std::vector<BehaviorPtr> list;
    for (std::int64_t value : values) {
        list.push_back(keyPress(value));
    }
    return list;
}

// Eight behaviors, one for each layer 0 through 7, with the layer as the first value.
std::vector<BehaviorPtr> perLayer(BehaviorType type)
{
    std::vector<BehaviorPtr> list;
    for (std::int64_t layer = 0; layer < 8; ++layer) {
        // A layer tap's key is still to be chosen: the empty key, not raw 0 looked up as a key.
        list.push_back(type == BehaviorType::layerTap ? LayerTapBehavior::of(layer, KeyCode())
                                                      : Behavior::create(type, layer, 0));
    }
    return list;
}

std::vector<KeyGroup> quantumGroups(const KorvaneSpec& spec)
{
    std::vector<BehaviorPtr> advanced{
        Behavior::create(BehaviorType::none, 0, 0),
        Behavior::create(BehaviorType::transparent, 0, 0),
        Behavior::create(BehaviorType::graveEscape, 0, 0),
        Behavior::create(BehaviorType::capsWord, 0, 0),
        Behavior::create(BehaviorType::keyRepeat, 0, 0),
        // Placeholders whose keys are chosen later: the empty key, which no key lookup knows.
        KeyToggleBehavior::of(KeyCode()),
        ModTapBehavior::of(KeyCode(), KeyCode()),
    };
    // Mouse commands 1, 2, 4, 8 and 16 are added only when the spec supports mouseKeyPress, so the
    // Advanced group holds 7 or 12 entries.
    if (spec.supports(BehaviorType::mouseKeyPress)) {
        for (std::int64_t command : {1, 2, 4, 8, 16}) {
            advanced.push_back(Behavior::create(BehaviorType::mouseKeyPress, command, 0));
        }
    }
    std::vector<BehaviorPtr> extFunctions;
    // The range is inclusive, so 0x070068 through 0x070073 gives 12 key presses.
    for (std::int64_t value = 0x070068; value <= 0x070073; ++value) {
        extFunctions.push_back(keyPress(value));
    }
    // The picker shows the groups in this order; the four Layer_ groups share one Layer heading.
    return {
        {"Advanced", std::move(advanced)},
        {"Layer_To Layer", perLayer(BehaviorType::toLayer)},
        {"Layer_Toggle Layer", perLayer(BehaviorType::toggleLayer)},
        {"Layer_Layer Tap", perLayer(BehaviorType::layerTap)},
        {"Layer_Momentary Layer", perLayer(BehaviorType::momentaryLayer)},
        {"Media", keyPresses({0x0C00E9, 0x0C00EA, 0x0C00E2, 0x0C00B0, 0x0C00CD, 0x0C00B1, 0x0C00B5, 0x0C00B6, 0x0C00B3, 0x0C00B4})},
        {"Language", keyPresses({0x070090, 0x070091, 0x070092, 0x070093, 0x070094})},
        {"Display", keyPresses({0x0C006F, 0x0C0070})},
        {"Mac OS", keyPresses({0x0C0221, 0x0C029F, 0x0C02A2, 0x0C029D, 0x070091, 0x070090})},
        {"Ext Function", std::move(extFunctions)},
        {"Macro", perLayer(BehaviorType::macro)},
    };
}

std::vector<KeyGroup> deviceGroups(const KorvaneSpec& spec)
{
    std::vector<KeyGroup> groups;
    std::vector<BehaviorPtr> keyboard;
    // KEYBOARD is added only when at least one of the two reset types is supported, so the device
    // category never holds an empty KEYBOARD group.
    if (spec.supports(BehaviorType::sysReset)) {
        keyboard.push_back(Behavior::create(BehaviorType::sysReset, 0, 0));
    }
    if (spec.supports(BehaviorType::bootloaderReset)) {
        keyboard.push_back(Behavior::create(BehaviorType::bootloaderReset, 0, 0));
    }
    if (!keyboard.empty()) {
        groups.push_back({"KEYBOARD", std::move(keyboard)});
    }
    if (spec.supports(BehaviorType::bluetooth)) {
        // Command codes: clear 0, next 1, prev 2, select 3, clearAll 4, disconnect 5.
        std::vector<BehaviorPtr> bluetooth{
            Behavior::create(BehaviorType::bluetooth, 0, 0),
            Behavior::create(BehaviorType::bluetooth, 4, 0),
            Behavior::create(BehaviorType::bluetooth, 1, 0),
            Behavior::create(BehaviorType::bluetooth, 2, 0),
        };
        // Select and disconnect are listed for profiles 0 to 4, with the profile as the second
        // value. That gives 4 + 10 = 14 entries in the order clear, clearAll, next, prev, select
        // 0–4, disconnect 0–4.
        for (std::int64_t command : {3, 5}) {
            for (std::int64_t profile = 0; profile < 5; ++profile) {
                bluetooth.push_back(Behavior::create(BehaviorType::bluetooth, command, profile));
            }
        }
        groups.push_back({"BLUETOOTH", std::move(bluetooth)});
    }
    if (spec.supports(BehaviorType::outputs)) {
        groups.push_back({"OUTPUTS",
            {Behavior::create(BehaviorType::outputs, 0, 0), Behavior::create(BehaviorType::outputs, 1, 0),
                Behavior::create(BehaviorType::outputs, 2, 0)}});
    }
    return groups;
}

} // namespace

CategorizedKeyMap buildCategorizedKeyMap(const KorvaneSpec& spec)
{
    // The categories come in the fixed order ansi, isoJis, quantum, device, and each grid category
    // holds a single group.
    return {
        {KeyGroupCategory::ansi, {{"ANSI", gridBehaviors(ansiGrid)}}},
        {KeyGroupCategory::isoJis, {{"ISO/JIS", gridBehaviors(isoJisGrid)}}},
        {KeyGroupCategory::quantum, quantumGroups(spec)},
        {KeyGroupCategory::device, deviceGroups(spec)},
    };
}

CategorizedKeyMap categorizedKeyMapFor(std::int64_t productCode)
{
    // The picker builds its first page before the load and the load asks again for the same model:
    // the last map is kept, so it is built once, not twice.
    static std::mutex guard;
    static std::optional<std::pair<std::int64_t, CategorizedKeyMap>> last;
    std::lock_guard lock(guard);
    // The new map is built as emplace's argument, before the old entry is destroyed, so a model
    // lookup that throws leaves the previous cache in place.
    if (!last || last->first != productCode)
        last.emplace(productCode, buildCategorizedKeyMap(findKeyboardModel(productCode).profile.spec()));
    // A copy is returned while the lock is held, so the caller keeps its map even after a call for
    // another product replaces the cache.
    return last->second;
}

const KeyCategoryGroups& categoryGroups(const CategorizedKeyMap& map, KeyGroupCategory category)
{
    // Linear search that returns the first entry of the category; a category that is not in the
    // map throws std::out_of_range.
    for (const auto& entry : map) {
        if (entry.category == category) {
            return entry;
        }
    }
    throw std::out_of_range("category not in the key map");
}

} // namespace korvane
