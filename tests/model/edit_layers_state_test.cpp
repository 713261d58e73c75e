/*
 * Tests LayersEditState, a value recording key edits over a loaded layer map, together with
 * mergeKeymap. An edit pushes onto that key's stack and appends the key's packed position to a
 * history. Undo pops the key named last in the history; discard drops every stack and the history
 * but keeps the base. Sequence cases and a random run compare the merged map with the base plus
 * each key's newest edit. Other tests cover the 1000-edit history limit, range errors, sharing of
 * untouched stacks, equality, hashing and the text form.
 */
#include "edit_fixtures.h"

#include "model/edit/keymap_merge.h"
#include "model/edit/layers_edit_state.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <variant>

namespace korvane {
namespace {

using namespace edit_fixtures;

// edited returns nothing when the history is full. Here that is recorded as a failure and the old
// state is returned, so a sequence can go on.
LayersEditState editedOrFail(const LayersEditState& state, KeyPosition position, BehaviorRaw raw)
{
    auto next = state.edited(position, raw);
    EXPECT_TRUE(next.has_value()) << "edit refused at " << position;
    return next ? *next : state;
}

// undone gives the new state plus the key and value it removed, or nothing when the history is
// empty.
LayersEditState undoneOrFail(const LayersEditState& state)
{
    auto undo = state.undone();
    EXPECT_TRUE(undo.has_value()) << "nothing to undo";
    return undo ? undo->state : state;
}

// Merges with an empty macro state so that only layers are compared.
LayerMap mergedLayers(const LayersEditState& state)
{
    return mergeKeymap(state, MacrosEditState()).layerMap();
}

class LayersEditStateTest : public ::testing::Test {
protected:
    // Eight layers of 108 keys, each binding naming its own layer and index.
    LayersEditState fresh = LayersEditState::fromBase(fullLayers());
};

struct Edit {
    KeyPosition position;
    int tag;
};
struct Undo { };
struct Discard { };
using Step = std::variant<Edit, Undo, Discard>;

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    // Final values laid over the base; expectedHistory is the number of edits still undoable.
    std::vector<std::pair<KeyPosition, BehaviorRaw>> expectedChanges;
    std::size_t expectedHistory;
};

class LayersEditSequenceTest : public ::testing::TestWithParam<SequenceCase> { };

TEST_P(LayersEditSequenceTest, MergedKeymapIsExactlyTheEditedOne)
{
    const LayerMap base = fullLayers();
    LayersEditState state = LayersEditState::fromBase(base);
    for (const Step& step : GetParam().steps) {
        if (auto* edit = std::get_if<Edit>(&step))
            state = editedOrFail(state, edit->position, edited(edit->tag));
        else if (std::holds_alternative<Undo>(step))
            state = undoneOrFail(state);
        else
            state = state.discarded();
    }
    // The merge must equal the base with exactly these keys changed, and the base itself must be
    // untouched.
    EXPECT_EQ(mergedLayers(state), layersWith(base, GetParam().expectedChanges));
    EXPECT_EQ(state.history().size(), GetParam().expectedHistory);
    EXPECT_EQ(state.base(), base);
}

// In editAfterUndoAppends, (5,2) is undone, then (5,3) and (0,1) are edited; the history holds
// three entries and (0,1) shows tag 4, its newest. In undoOfARepeatedKey, undoing the second edit
// of (0,5) restores tag 1, not the loaded value.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LayersEditSequenceTest,
    ::testing::Values(
        SequenceCase{"editsOnSeveralLayers",
            {Edit{{0, 5}, 1}, Edit{{3, 107}, 2}, Edit{{7, 0}, 3}},
            {{{0, 5}, edited(1)}, {{3, 107}, edited(2)}, {{7, 0}, edited(3)}},
            3},
        SequenceCase{"undoTakesBackOnlyTheLastKey",
            {Edit{{0, 5}, 1}, Edit{{3, 107}, 2}, Edit{{7, 0}, 3}, Undo{}},
            {{{0, 5}, edited(1)}, {{3, 107}, edited(2)}},
            2},
        SequenceCase{"undoOfARepeatedKeyRestoresItsEarlierEdit",
            {Edit{{0, 5}, 1}, Edit{{1, 5}, 2}, Edit{{0, 5}, 3}, Undo{}},
            {{{0, 5}, edited(1)}, {{1, 5}, edited(2)}},
            2},
        SequenceCase{"interleavedUndoAcrossLayersInReverseOrder",
            {Edit{{2, 10}, 1}, Edit{{6, 10}, 2}, Edit{{2, 10}, 3}, Edit{{6, 11}, 4}, Undo{}, Undo{}},
            {{{2, 10}, edited(1)}, {{6, 10}, edited(2)}},
            2},
        SequenceCase{"undoEverythingGivesTheBase",
            {Edit{{0, 0}, 1}, Edit{{0, 0}, 2}, Edit{{4, 50}, 3}, Undo{}, Undo{}, Undo{}},
            {},
            0},
        SequenceCase{"editAfterUndoAppends",
            {Edit{{0, 1}, 1}, Edit{{5, 2}, 2}, Undo{}, Edit{{5, 3}, 3}, Edit{{0, 1}, 4}},
            {{{0, 1}, edited(4)}, {{5, 3}, edited(3)}},
            3},
        SequenceCase{"discardDropsEveryEdit",
            {Edit{{0, 1}, 1}, Edit{{7, 107}, 2}, Discard{}},
            {},
            0},
        SequenceCase{"editsAfterDiscardStartAfresh",
            {Edit{{0, 1}, 1}, Discard{}, Edit{{1, 1}, 2}, Edit{{1, 1}, 3}, Undo{}},
            {{{1, 1}, edited(2)}},
            1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayersEditStateTest, RandomSequencesMatchAPlainPerKeyModel)
{
    // A second, naive implementation to compare with: a map of stacks and a list of keys.
    std::mt19937 random(20261216);
    // A fixed seed makes the run, and any failure, repeat exactly.
    LayersEditState state = fresh;
    std::map<KeyPosition, std::vector<BehaviorRaw>> stacks;
    std::vector<KeyPosition> order;
    for (int round = 0; round < 3000; ++round) {
        // Choices 0 to 5 edit and 6 to 8 undo; 9 discards only on rounds divisible by 7.
        const int choice = static_cast<int>(random() % 10);
        if (choice < 6) {
            KeyPosition position{static_cast<int>(random() % layerCount), static_cast<int>(random() % keyCount)};
            // Using the round number as tag keeps every edited value distinct.
            state = editedOrFail(state, position, edited(round));
            stacks[position].push_back(edited(round));
            order.push_back(position);
        } else if (choice < 9) {
            auto undo = state.undone();
            // Undo must be possible exactly when the model still has an edit to take back.
            ASSERT_EQ(undo.has_value(), !order.empty());
            if (undo) {
                // The undone key and value must be the model's last key and the top of that key's
                // stack.
                ASSERT_EQ(undo->position, order.back());
                ASSERT_EQ(undo->removed, stacks[order.back()].back());
                stacks[order.back()].pop_back();
                order.pop_back();
                state = undo->state;
            }
        } else if (round % 7 == 0) {
            state = state.discarded();
            stacks.clear();
            order.clear();
        }
    }
    // Each key's expected value is its newest remaining edit. Keys emptied by undo keep their
    // loaded value.
    std::vector<std::pair<KeyPosition, BehaviorRaw>> expected;
    for (const auto& [position, stack] : stacks)
        if (!stack.empty())
            expected.emplace_back(position, stack.back());
    EXPECT_EQ(mergedLayers(state), layersWith(fullLayers(), expected));
    // Stacks emptied by undo are compared too, and must be empty in the state.
    for (const auto& [position, stack] : stacks)
        EXPECT_EQ(state.editStack(position), stack) << position;
}

TEST_F(LayersEditStateTest, UndoWithEmptyHistoryChangesNothing)
{
    // Both a loaded state and a default-constructed one report nothing to undo.
    EXPECT_FALSE(fresh.undone().has_value());
    EXPECT_FALSE(LayersEditState().undone().has_value());
}

TEST_F(LayersEditStateTest, HistoryHoldsAThousandEditsAndAcceptsMoreAfterAnUndo)
{
    LayersEditState state = fresh;
    // 999 edits that cycle through positions, so keys repeat.
    for (int i = 0; i < 999; ++i)
        state = editedOrFail(state, {i % layerCount, i % keyCount}, edited(i));
    auto thousandth = state.edited({1, 1}, edited(999));
    ASSERT_TRUE(thousandth.has_value());
    EXPECT_EQ(thousandth->history().size(), 1000u);

    // The 1001st edit is refused: the history holds at most 1000.
    EXPECT_FALSE(thousandth->edited({2, 2}, edited(1000)).has_value());

    auto undo = thousandth->undone();
    ASSERT_TRUE(undo.has_value());
    EXPECT_EQ(undo->position, (KeyPosition{1, 1}));
    // After one undo there is room again.
    auto again = undo->state.edited({2, 2}, edited(1000));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->currentRaw({2, 2}), edited(1000));
}

TEST_F(LayersEditStateTest, TwoEditsOneUndoKeepsTheFirstValueAndTheMark)
{
    const KeyPosition key{4, 20};
    // Key (4,20) is edited twice; its mark stays until both edits are undone.
    auto state = editedOrFail(editedOrFail(fresh, key, edited(1)), key, edited(2));
    state = undoneOrFail(state);
    EXPECT_EQ(state.currentRaw(key), edited(1));
    EXPECT_TRUE(state.isEdited(key));
    state = undoneOrFail(state);
    EXPECT_EQ(state.currentRaw(key), loaded(4, 20));
    EXPECT_FALSE(state.isEdited(key));
}

TEST_F(LayersEditStateTest, EditToTheSameValueStillCountsAsAnEdit)
{
    // Writing the loaded value still pushes an edit. The history records key {0, 0} as packed 0.
    auto state = editedOrFail(fresh, {0, 0}, loaded(0, 0));
    EXPECT_TRUE(state.isEdited({0, 0}));
    EXPECT_EQ(state.history(), std::vector<int>{0});
}

TEST_F(LayersEditStateTest, EditStoresReservedAsZero)
{
    // A reserved of 9 is stored as 0.
    auto state = editedOrFail(fresh, {0, 3}, edited(7).withReserved(9));
    EXPECT_EQ(state.currentRaw({0, 3}).reserved(), 0);
}

TEST_F(LayersEditStateTest, DiscardKeepsTheBaseAndClearsEveryMark)
{
    auto state = editedOrFail(editedOrFail(fresh, {0, 1}, edited(1)), {6, 100}, edited(2));
    auto discarded = state.discarded();
    // baseRef after discard compares equal to the fresh state's.
    EXPECT_EQ(discarded.baseRef(), fresh.baseRef());
    EXPECT_TRUE(discarded.history().empty());
    for (int layer = 0; layer < layerCount; ++layer)
        for (int index = 0; index < keyCount; ++index) {
            ASSERT_FALSE(discarded.isEdited({layer, index}));
            ASSERT_EQ(discarded.currentRaw({layer, index}), loaded(layer, index));
        }
    EXPECT_EQ(discarded, fresh);
}

TEST_F(LayersEditStateTest, EditRenewsOnlyTheEditedKeysStack)
{
    auto once = editedOrFail(fresh, {2, 7}, edited(1));
    auto twice = editedOrFail(once, {5, 9}, edited(2));
    // The untouched (2,7) stack is the same object in both states and the edited (5,9) stack is a
    // new one. A key never edited has none.
    EXPECT_EQ(twice.baseRef(), fresh.baseRef());
    EXPECT_EQ(twice.editStackRef({2, 7}), once.editStackRef({2, 7}));
    EXPECT_NE(twice.editStackRef({5, 9}), once.editStackRef({5, 9}));
    EXPECT_EQ(twice.editStackRef({5, 10}), nullptr);
    // The earlier state is a value of its own: later edits do not reach into it.
    EXPECT_FALSE(once.isEdited({5, 9}));
    EXPECT_EQ(once.history().size(), 1u);
}

struct RangeCase {
    KeyPosition position;
    const char* message;
};

class LayersEditRangeTest : public ::testing::TestWithParam<RangeCase> { };

TEST_P(LayersEditRangeTest, EditAndReadNameTheMissingLayerOrIndex)
{
    // Two layers, 0 and 1, of 108 keys each.
    const auto state = LayersEditState::fromBase(fullLayers(2));
    try {
        (void)state.edited(GetParam().position, edited(1));
        ADD_FAILURE() << "edit accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    try {
        (void)state.currentRaw(GetParam().position);
        ADD_FAILURE() << "read accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    // editStack answers an out-of-range position with an empty stack instead of throwing.
    EXPECT_TRUE(state.editStack(GetParam().position).empty());
}

// The layer is checked before the index, so {9, 200} names layer 9.
INSTANTIATE_TEST_SUITE_P(Positions, LayersEditRangeTest,
    ::testing::Values(RangeCase{{2, 0}, "no layer:2"}, RangeCase{{9, 200}, "no layer:9"},
        RangeCase{{-1, 0}, "no layer:-1"},
        RangeCase{{1, 108}, "index 108 is out of range"},
        RangeCase{{0, -1}, "index -1 is out of range"}));

TEST_F(LayersEditStateTest, LayerLongerThanThePackedFormCannotBeEditedPastIt)
{
    // Index 256 would pack onto the next layer's key 0 and undo the wrong key.
    const auto state = LayersEditState::fromBase(fullLayers(2, 300));
    // Layer 0 holds 300 keys, yet 256 is refused: 0*256+256 equals packed {1, 0}. Index 255 is the
    // last one allowed.
    EXPECT_THROW((void)state.edited({0, 256}, edited(1)), std::out_of_range);
    EXPECT_TRUE(state.edited({0, 255}, edited(1)).has_value());
}

TEST(LayersEditStateEmpty, NoLayerToReadAndNothingToMerge)
{
    // An empty state throws on reads but returns an empty stack, and merges to empty layer and
    // macro maps.
    LayersEditState empty;
    try {
        (void)empty.currentRaw({3, 4});
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "no layer:3");
    }
    EXPECT_TRUE(empty.editStack({3, 4}).empty());
    const Keymap merged = mergeKeymap(empty, MacrosEditState());
    EXPECT_TRUE(merged.layerMap().empty());
    EXPECT_TRUE(merged.macroMap().empty());
}

TEST_F(LayersEditStateTest, EqualByValueWithTheSameHash)
{
    auto a = editedOrFail(editedOrFail(fresh, {1, 1}, edited(1)), {2, 2}, edited(2));
    // Built from a separate but equal base, with the same edits in the same order.
    auto b = editedOrFail(editedOrFail(LayersEditState::fromBase(fullLayers()), {1, 1}, edited(1)), {2, 2}, edited(2));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    auto c = editedOrFail(editedOrFail(fresh, {2, 2}, edited(2)), {1, 1}, edited(1));
    EXPECT_NE(a, c); // same keys, other history order
}

TEST(LayersEditStateString, ShowsBaseStacksAndPackedHistory)
{
    LayerMap base({{1, {BehaviorRaw(6, 0, 4, 0), BehaviorRaw(0, 0, 0, 0)}}});
    // The edit of key {1, 1} shows in the history as 257, that is 1*256+1. editMap lists one stack
    // per key, empty for key 0.
    auto state = *LayersEditState::fromBase(base).edited({1, 1}, BehaviorRaw(23, 0, 0, 0));
    EXPECT_EQ(state.toString(),
        "LayersEditState(base: {1: [BehaviorRaw(id: 6, reserved: 0, parameter1: 4, parameter2: 0), "
        "BehaviorRaw(id: 0, reserved: 0, parameter1: 0, parameter2: 0)]}, editMap: {1: [[], "
        "[BehaviorRaw(id: 23, reserved: 0, parameter1: 0, parameter2: 0)]]}, history: [257])");
}

TEST(KeyPositionTest, PacksLayerAboveIndexAndShowsBoth)
{
    // 3*256+107 = 875.
    EXPECT_EQ((KeyPosition{3, 107}).packed(), 3 * 256 + 107);
    EXPECT_EQ(KeyPosition::unpacked(3 * 256 + 107), (KeyPosition{3, 107}));
    EXPECT_EQ((KeyPosition{7, 0}).toString(), "KeyPosition(layer: 7, index: 0)");
}

} // namespace
} // namespace korvane
