#include "ui/ui_slices.h"

#include <QObject>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace korvane;
using namespace std::chrono_literals;

namespace {

// Runs the slices' next turn, and no further.
void turn()
{
    ASSERT_TRUE(runSliceTurnForTests()) << "no turn is due";
}

// The runner's clock: it stands still except where a slice says it took time, so a turn's budget
// runs out at the same slice on any machine.
struct DrivenClock {
    static std::chrono::steady_clock::time_point& time()
    {
        static std::chrono::steady_clock::time_point now;
        return now;
    }
    DrivenClock()
    {
        setSliceClock([] { return time(); });
    }
    ~DrivenClock() { setSliceClock({}); }
    static void advance(std::chrono::microseconds duration) { time() += duration; }
};

// A work of `slices` slices that each take `each` of the driven clock, logging its name and the
// budget it was given.
struct Work {
    Work(std::string name, int slices, std::chrono::microseconds each, std::vector<std::string>* log)
        : name(std::move(name))
        , slices(slices)
        , each(each)
        , log(log)
    {
    }

    std::string name;
    int slices;
    std::chrono::microseconds each;
    std::vector<std::string>* log;
    std::vector<std::chrono::microseconds> given;
    int ran = 0;

    SliceStep step()
    {
        return [this](std::chrono::microseconds remaining) {
            log->push_back(name);
            given.push_back(remaining);
            DrivenClock::advance(each);
            return ++ran == slices;
        };
    }
};

} // namespace

TEST(RunInSlices, WorksTakeTurnsAndEachRunsOnceATurnUntilDone)
{
    DrivenClock clock;
    QObject context;
    std::vector<std::string> log;
    Work a{"a", 3, 0us, &log};
    Work b{"b", 1, 0us, &log};
    runInSlices(&context, a.step());
    runInSlices(&context, b.step());
    // Not inside the call: from the next turn on.
    EXPECT_TRUE(log.empty());

    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    turn();
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "a"}));
    // Every work is done: no turn is due.
    EXPECT_FALSE(runSliceTurnForTests()) << "a turn is due";
    // The first work of a turn is given the whole budget.
    EXPECT_EQ(a.given, (std::vector<std::chrono::microseconds>(3, sliceBudgetPerTurn)));
}

TEST(RunInSlices, ATurnWhoseBudgetIsSpentLeavesTheOtherWorksForTheNext)
{
    DrivenClock clock;
    QObject context;
    std::vector<std::string> log;
    Work slow{"slow", 2, sliceBudgetPerTurn + 1000us, &log};
    Work quick{"quick", 2, 0us, &log};
    Work second{"second", 1, sliceBudgetPerTurn / 2, &log};
    runInSlices(&context, slow.step());
    runInSlices(&context, quick.step());

    // The first work of a turn always runs, however long it takes; then the turn is over.
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"slow"}));
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"slow", "quick", "slow"}));
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"slow", "quick", "slow", "quick"}));

    // A later work is given what the earlier ones left of the budget.
    log.clear();
    Work first{"first", 1, sliceBudgetPerTurn / 2, &log};
    runInSlices(&context, first.step());
    runInSlices(&context, second.step());
    turn();
    ASSERT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(second.given.front(), sliceBudgetPerTurn / 2);

    // A turn ends where the budget is spent exactly, not only past it.
    log.clear();
    Work exact{"exact", 1, sliceBudgetPerTurn, &log};
    Work waiting{"waiting", 1, 0us, &log};
    runInSlices(&context, exact.step());
    runInSlices(&context, waiting.step());
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"exact"}));
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"exact", "waiting"}));
}

TEST(RunInSlices, AWorkAddedDuringATurnWaitsForTheNextAndAWorkWhoseContextIsGoneIsDropped)
{
    DrivenClock clock;
    std::vector<std::string> log;
    auto context = std::make_unique<QObject>();
    Work added{"added", 1, 0us, &log};
    Work outer{"outer", 1, 0us, &log};
    QObject keeper;
    runInSlices(&keeper, [&](std::chrono::microseconds remaining) {
        runInSlices(&keeper, added.step());
        return outer.step()(remaining);
    });
    Work dropped{"dropped", 5, 0us, &log};
    runInSlices(context.get(), dropped.step());

    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "dropped"}));
    context.reset();
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "dropped", "added"}));
    EXPECT_FALSE(runSliceTurnForTests()) << "a turn is due";
}

// A turn that comes long after its time follows other long work of the thread: it lets the loop
// run once more before its slices, so that the two do not make one long turn. Only once in a row.
TEST(RunInSlices, ATurnFarBehindItsTimeWaitsOneTimerMoreOnce)
{
    DrivenClock clock;
    QObject context;
    std::vector<std::string> log;
    Work work{"work", 3, 0us, &log};
    runInSlices(&context, work.step());

    // A frame of three budgets ran before the turn.
    DrivenClock::advance(3 * sliceBudgetPerTurn);
    turn();
    EXPECT_TRUE(log.empty()) << "ran right after the long work";
    DrivenClock::advance(3 * sliceBudgetPerTurn);
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"work"})) << "waited twice in a row";
    // On time again: no wait.
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"work", "work"}));
}

// A frame is a turn's length on its own: a work run alone is the next turn's only work, however
// little the works waiting took, and they go on in the turn after.
TEST(RunInSlices, AWorkRunAloneIsTheOnlyWorkOfTheNextTurn)
{
    DrivenClock clock;
    QObject context;
    std::vector<std::string> log;
    Work a{"a", 3, 0us, &log};
    Work b{"b", 3, 0us, &log};
    runInSlices(&context, a.step());
    runInSlices(&context, b.step());
    turn();
    ASSERT_EQ(log, (std::vector<std::string>{"a", "b"}));

    runAloneInSlices(&context, [&log] { log.push_back("alone"); });
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "alone"}));
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "alone", "a", "b"}));
}
