/*
 * Tests MacrosEditState, which keeps the macro map it was loaded from (base) beside a working copy
 * (edit). Every with…/without… call returns a new state and leaves the receiver unchanged. isDirty
 * compares edit with base, and discarded resets edit to base. withBindingsAdded returns the new
 * state together with how many steps it added and whether some given step did not fit under the
 * 32-step limit. The fixture call macros({…}) takes one step count per macro index, so macros({2,
 * 5}) gives macro 0 two steps and macro 1 five.
 */
#include "edit_fixtures.h"

#include "model/edit/keymap_merge.h"
#include "model/edit/macros_edit_state.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace edit_fixtures;

// Only the tag varies between steps built here, so equality checks can tell one step from another
// by its tag.
BehaviorRaw step(int tag)
{
    return BehaviorRaw(6, 0, tag, 0);
}

// Tags run consecutively from firstTag. For example, steps(3) gives tags 500, 501 and 502, and a
// count of zero gives an empty list.
std::vector<BehaviorRaw> steps(int count, int firstTag = 500)
{
    std::vector<BehaviorRaw> result;
    for (int i = 0; i < count; ++i)
        result.push_back(step(firstTag + i));
    return result;
}

// One row of the limit table: how many steps macro 1 already holds, how many are offered, and the
// expected count added and limit flag.
struct AddCase {
    const char* name;
    std::size_t existing;
    int given;
    std::size_t expectedAdded;
    bool expectedLimitReached;
};

class MacroAddBindingsTest : public ::testing::TestWithParam<AddCase> { };

TEST_P(MacroAddBindingsTest, AddsWhatFitsBelowThirtyTwoInOrder)
{
    const auto& c = GetParam();
    // Macro 0, with two steps, is a bystander: it must come out unchanged while macro 1 is
    // extended.
    const auto state = MacrosEditState::fromBase(macros({2, c.existing}));
    const auto given = steps(c.given);
    const auto result = state.withBindingsAdded(1, given);

    EXPECT_EQ(result.added, c.expectedAdded);
    EXPECT_EQ(result.limitReached, c.expectedLimitReached);
    const MacroInfo after = result.state.macro(1);
    // The count stored in the config must track the actual vector length, not the number offered.
    ASSERT_EQ(after.bindings().size(), c.existing + c.expectedAdded);
    EXPECT_EQ(after.config().bindingsCount(), static_cast<std::int64_t>(c.existing + c.expectedAdded));
    // Existing steps keep their positions. Only the prefix of the given list that fits is appended
    // after them, in the given order.
    for (std::size_t i = 0; i < c.existing; ++i)
        EXPECT_EQ(after.bindings()[i], state.macro(1).bindings()[i]);
    for (std::size_t i = 0; i < c.expectedAdded; ++i)
        EXPECT_EQ(after.bindings()[c.existing + i], given[i]);
    // Neither the other macro nor the loaded base may change.
    EXPECT_EQ(result.state.macro(0), state.macro(0));
    EXPECT_EQ(result.state.base(), state.base());
}

// The flag is set exactly when some given step was left out. 29 + 3 reaches 32 with nothing
// dropped, so it is false. 30 + 5 adds only 2 and is true. 32 + 1 adds none and is true. A macro
// read with 40 steps also adds none. An empty list reports nothing.
INSTANTIATE_TEST_SUITE_P(Limits, MacroAddBindingsTest,
    ::testing::Values(AddCase{"fewToEmpty", 0, 3, 3, false},
        AddCase{"exactlyToTheLimit", 29, 3, 3, false},
        AddCase{"thirtyPlusFiveAddsTwo", 30, 5, 2, true},
        AddCase{"thirtyOnePlusOneAddsTheLast", 31, 1, 1, false},
        AddCase{"fullAddsNothing", 32, 1, 0, true},
        AddCase{"overFullFromAFileAddsNothing", 40, 2, 0, true},
        AddCase{"emptyListIsSilent", 10, 0, 0, false},
        AddCase{"longListToEmptyStopsAtTheLimit", 0, 40, 32, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MacrosEditStateTest, EditBindingReplacesOneStepAndKeepsTheTimes)
{
    auto base = macros({3});
    // Argument order is count, tap, wait, as the times test shows. Here the macro has 3 steps, a
    // 45 ms tap and a 70 ms wait.
    base = MacroMap({{0, base.at(0).withConfig(MacroConfig(3, 45, 70))}});
    // The stored step compares equal to plain step(9) even though a reserved value of 4 was given.
    const auto state = MacrosEditState::fromBase(base).withBinding(0, 1, step(9).withReserved(4));
    const MacroInfo& macro = state.edit().at(0);
    EXPECT_EQ(macro.bindings()[0], base.at(0).bindings()[0]);
    EXPECT_EQ(macro.bindings()[1], step(9));
    EXPECT_EQ(macro.bindings()[2], base.at(0).bindings()[2]);
    // Replacing a step leaves the count and both default times as they were.
    EXPECT_EQ(macro.config(), MacroConfig(3, 45, 70));
    EXPECT_TRUE(state.isDirty());
}

TEST(MacrosEditStateTest, EditingAStepBackToItsLoadedValueIsNotDirty)
{
    const auto loadedState = MacrosEditState::fromBase(macros({3, 2}));
    const BehaviorRaw original = loadedState.edit().at(1).bindings()[0];
    const auto changed = loadedState.withBinding(1, 0, step(77));
    ASSERT_TRUE(changed.isDirty());
    // Dirtiness comes from comparing with base, not from a flag set by edits. Writing the loaded
    // value back therefore makes the state clean again.
    EXPECT_FALSE(changed.withBinding(1, 0, original).isDirty());
}

TEST(MacrosEditStateTest, RemoveBindingMovesLaterStepsUp)
{
    const auto loadedState = MacrosEditState::fromBase(macros({3}));
    // This reference points into loadedState, which stays alive and unchanged, so it is still
    // valid after the removal builds a new state.
    const auto& before = loadedState.edit().at(0).bindings();
    const auto state = loadedState.withoutBinding(0, 0);
    const MacroInfo& macro = state.edit().at(0);
    ASSERT_EQ(macro.bindings().size(), 2u);
    EXPECT_EQ(macro.config().bindingsCount(), 2);
    EXPECT_EQ(macro.bindings()[0], before[1]);
    EXPECT_EQ(macro.bindings()[1], before[2]);
}

TEST(MacrosEditStateTest, DefaultTimesKeepStepsAndCount)
{
    const auto loadedState = MacrosEditState::fromBase(macros({4}));
    // The two setters touch only the times: wait 250 and tap 80 give MacroConfig(4, 80, 250), with
    // the count kept at 4.
    const auto state = loadedState.withDefaultWaitMs(0, 250).withDefaultTapMs(0, 80);
    const MacroInfo& macro = state.edit().at(0);
    EXPECT_EQ(macro.config(), MacroConfig(4, 80, 250));
    EXPECT_EQ(macro.bindings(), loadedState.edit().at(0).bindings());
}

TEST(MacrosEditStateTest, DiscardReturnsToTheLoadedMacros)
{
    const auto loadedState = MacrosEditState::fromBase(macros({3, 3}));
    // A removal in macro 0 and four added steps in macro 1 are both thrown away. The result equals
    // a state freshly loaded from the same base.
    const auto state = loadedState.withoutBinding(0, 2).withBindingsAdded(1, steps(4)).state.discarded();
    EXPECT_EQ(state, loadedState);
    EXPECT_FALSE(state.isDirty());
}

TEST(MacrosEditStateTest, MissingMacroOrStepIsARangeErrorThatChangesNothing)
{
    const auto state = MacrosEditState::fromBase(macros({2}));
    // Passes only if the call throws std::out_of_range with exactly the given message. A call that
    // returns normally is recorded as a failure.
    auto expectRange = [](auto operation, const char* message) {
        try {
            operation();
            ADD_FAILURE() << "accepted: " << message;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    // Each of the five mutators checks the macro index first and names the missing index in its
    // message.
    expectRange([&] { (void)state.withBinding(5, 0, step(1)); }, "no macro:5");
    expectRange([&] { (void)state.withoutBinding(5, 0); }, "no macro:5");
    expectRange([&] { (void)state.withBindingsAdded(5, steps(1)); }, "no macro:5");
    expectRange([&] { (void)state.withDefaultWaitMs(5, 10); }, "no macro:5");
    expectRange([&] { (void)state.withDefaultTapMs(5, 10); }, "no macro:5");
    // Step indexes are checked against the macro's current length. In a two-step macro, 2 is one
    // past the end and -1 is negative.
    expectRange([&] { (void)state.withBinding(0, 2, step(1)); }, "bindingsIndex 2 is out of range");
    expectRange([&] { (void)state.withoutBinding(0, -1); }, "bindingsIndex -1 is out of range");
    // The failed calls leave the state equal to a fresh load.
    EXPECT_EQ(state, MacrosEditState::fromBase(macros({2})));
}

TEST(MacrosEditStateTest, ReadsOfMissingMacrosAndStepsGiveTheEmptyValues)
{
    const auto state = MacrosEditState::fromBase(macros({2}));
    // A missing macro reads as a default MacroInfo with no steps, a 30 ms tap and a 15 ms wait.
    EXPECT_EQ(state.macro(7), MacroInfo());
    EXPECT_EQ(state.macro(7).config(), MacroConfig(0, 30, 15));
    // binding returns an empty optional for a missing step or a missing macro instead of throwing.
    EXPECT_FALSE(state.binding(0, 2).has_value());
    EXPECT_FALSE(state.binding(7, 0).has_value());
    EXPECT_EQ(state.binding(0, 1), state.edit().at(0).bindings()[1]);
}

TEST(MacrosEditStateTest, MergeTakesTheEditedMacrosInOrder)
{
    // The keys are given as 3 and then 1, and the merged map keeps that order rather than sorting
    // by key.
    const auto state = MacrosEditState::fromBase(MacroMap({{3, MacroInfo()}, {1, MacroInfo()}}))
                           .withBindingsAdded(1, steps(2))
                           .state;
    // An empty layer state means only the macro state contributes to the merged keymap.
    const Keymap merged = mergeKeymap(LayersEditState(), state);
    ASSERT_EQ(merged.macroMap().size(), 2u);
    EXPECT_EQ(merged.macroMap().entries()[0].first, 3);
    EXPECT_EQ(merged.macroMap().entries()[1].first, 1);
    EXPECT_EQ(merged.macroMap().at(1).bindings(), steps(2));
    EXPECT_EQ(merged.macroMap().at(1).config().bindingsCount(), 2);
}

TEST(MacrosEditStateTest, StringFormShowsBothMaps)
{
    const auto state = MacrosEditState::fromBase(MacroMap({{0, MacroInfo()}}));
    const std::string macro = MacroInfo().toString();
    EXPECT_EQ(state.toString(), "MacrosEditState(base: {0: " + macro + "}, edit: {0: " + macro + "})");
}

} // namespace
} // namespace korvane
