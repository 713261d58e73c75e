/*
 * Tests DeviceConfigEditState, a value pairing the loaded base settings with the edited settings.
 * It covers range checks on idle and sleep times, dirtiness judged by value, discard, and the
 * factory defaults. Each setter returns a new state and leaves the base as it was.
 */
#include "model/edit/device_config_edit_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane {
namespace {

// One limit case: set applies a single setter, and error is the exact invalid_argument text
// expected, or null when ms must be accepted.
struct TimeCase {
    const char* name;
    std::function<DeviceConfigEditState(const DeviceConfigEditState&)> set;
    std::int64_t ms;
    const char* error; // null: accepted
};

class DeviceTimeLimitTest : public ::testing::TestWithParam<TimeCase> { };

TEST_P(DeviceTimeLimitTest, AcceptsTheLimitsAndNamesValueAndLimitBeyondThem)
{
    const auto& c = GetParam();
    // DeviceConfig takes idle ms, sleep ms and sleep enabled, as the dirty test below bears out.
    const auto loadedState = DeviceConfigEditState::fromBase(DeviceConfig(20000, 900000, false));
    if (!c.error) {
        const auto state = c.set(loadedState);
        // The case does not record which setter ran, so either time may hold the value.
        EXPECT_TRUE(state.edit().idleTime() == c.ms || state.edit().sleepTime() == c.ms);
        EXPECT_EQ(state.base(), loadedState.base());
        return;
    }
    try {
        (void)c.set(loadedState);
        // Reached only if the setter did not throw.
        ADD_FAILURE() << c.ms << " accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), c.error);
    }
}

DeviceConfigEditState idle(const DeviceConfigEditState& s, std::int64_t ms)
{
    return s.withIdleTime(ms);
}
DeviceConfigEditState sleep(const DeviceConfigEditState& s, std::int64_t ms)
{
    return s.withSleepTime(ms);
}

TimeCase idleCase(const char* name, std::int64_t ms, const char* error)
{
    // ms is captured by value so the lambda stays valid after this call returns.
    return {name, [ms](const auto& s) { return idle(s, ms); }, ms, error};
}
TimeCase sleepCase(const char* name, std::int64_t ms, const char* error)
{
    return {name, [ms](const auto& s) { return sleep(s, ms); }, ms, error};
}

// Each limit is accepted and one step past it is refused, with a message naming value and limit:
// idle 5000 to 60000, sleep 300000 to 7200000. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Limits, DeviceTimeLimitTest,
    ::testing::Values(idleCase("idleMinimum", 5000, nullptr), idleCase("idleMaximum", 60000, nullptr),
        idleCase("idleBelow", 4999, "idle time(4999) is less than 5000"),
        idleCase("idleAbove", 60001, "idle time(60001) is greater than 60000"),
        idleCase("idleNegative", -1, "idle time(-1) is less than 5000"),
        sleepCase("sleepMinimum", 300000, nullptr), sleepCase("sleepMaximum", 7200000, nullptr),
        sleepCase("sleepBelow", 299999, "sleep time(299999) is less than 300000"),
        sleepCase("sleepAbove", 7200001, "sleep time(7200001) is greater than 7200000")),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceConfigEditStateTest, DirtyFollowsTheValueNotTheHistory)
{
    const auto loadedState = DeviceConfigEditState::fromBase(DeviceConfig(20000, 900000, true));
    const auto changed = loadedState.withIdleTime(30000);
    EXPECT_TRUE(changed.isDirty());
    EXPECT_EQ(changed.edit(), DeviceConfig(30000, 900000, true));
    // Dirty compares edit with base: setting idle back to 20000 clears it even after two edits.
    EXPECT_FALSE(changed.withIdleTime(20000).isDirty());
    EXPECT_TRUE(loadedState.withSleepEnabled(false).isDirty());
    EXPECT_FALSE(loadedState.withSleepEnabled(false).withSleepEnabled(true).isDirty());
}

TEST(DeviceConfigEditStateTest, DiscardReturnsToTheLoadedSettings)
{
    const auto loadedState = DeviceConfigEditState::fromBase(DeviceConfig(20000, 900000, true));
    const auto state = loadedState.withIdleTime(6000).withSleepTime(400000).withSleepEnabled(false).discarded();
    // Discard sets edit back to base, so the whole state equals the loaded one.
    EXPECT_EQ(state, loadedState);
    EXPECT_FALSE(state.isDirty());
}

TEST(DeviceConfigEditStateTest, DefaultsAreTheFactorySettings)
{
    const DeviceConfigEditState state;
    // A default-constructed state holds idle 10000, sleep 600000 and sleep enabled, in both base
    // and edit.
    EXPECT_EQ(state.base(), DeviceConfig(10000, 600000, true));
    EXPECT_EQ(state.edit(), state.base());
    EXPECT_EQ(state.toString(), "DeviceConfigEditState(base: " + state.base().toString() + ", edit: " + state.edit().toString() + ")");
}

} // namespace
} // namespace korvane
