/*
 * Tests the provider container with small fake providers: building once on first read, teardown
 * order, the changed signal of state notifiers and derived values, overrides of values and
 * factories, self-reading, auto-disposed providers and families keyed by an argument. Providers
 * are classes built with the container; read() builds and keeps one, while watch() hands out
 * shared handles whose lifetime decides when auto-disposed providers and family members are freed.
 * Destructors append to a shared disposal log, and the fixture clears that log and the build count
 * before each test.
 */
#include "state/notifier.h"
#include "state/provider_container.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Records the order in which the fakes below are torn down.
std::vector<std::string>& disposals()
{
    // Function-local static shared by every test; SetUp clears it.
    static std::vector<std::string> log;
    return log;
}

class Counter : public StateNotifier<int> {
public:
    static constexpr const char* providerName = "counterProvider";
    explicit Counter(ProviderContainer&) { ++builds; }
    ~Counter() override { disposals().push_back("counter"); }
    void increment() { setState(state() + 1); }
    // Sets the same value again; the spy test shows this still emits changed.
    void keep() { setState(state()); }
    // Counts constructions; SetUp sets it back to zero before each test.
    static inline int builds = 0;
};

// Depends on Counter, so it is built after it and must go first.
class CounterParity : public DerivedValue<bool> {
public:
    static constexpr const char* providerName = "counterParityProvider";
    explicit CounterParity(ProviderContainer& container)
        : counter_(container.read<Counter>())
    {
        // The first value is computed in the constructor; afterwards it follows every change of
        // the counter.
        update(counter_.state() % 2 == 1);
        connect(&counter_, &Notifier::changed, this, [this] { update(counter_.state() % 2 == 1); });
    }
    ~CounterParity() override { disposals().push_back("parity"); }

private:
    Counter& counter_;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual int now() const = 0;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(int at)
        : at_(at)
    {
    }
    int now() const override { return at_; }

private:
    int at_;
};

class SelfReading {
public:
    // Reads its own type while being built; the container throws std::logic_error instead of
    // recursing.
    explicit SelfReading(ProviderContainer& container) { container.read<SelfReading>(); }
};

class Selection : public StateNotifier<int> {
public:
    static constexpr const char* providerName = "selectionProvider";
    // Lives only while some watch handle holds it, and is rebuilt from scratch after.
    static constexpr bool autoDispose = true;
    explicit Selection(ProviderContainer&) { }
    void select(int value) { setState(value); }
};

struct Slot {
    int row = 0;
    int column = 0;
    // Defaulted comparison, row first and then column, so two Slots with the same fields compare
    // equal.
    auto operator<=>(const Slot&) const = default;
};
std::string toString(const Slot& slot)
{
    return "Slot(" + std::to_string(slot.row) + ", " + std::to_string(slot.column) + ")";
}

class SlotValue : public Notifier {
public:
    static constexpr const char* providerName = "slotValueProvider";
    using Argument = Slot;
    // Family members are built with their argument, which the test reads back through slot.
    SlotValue(ProviderContainer&, const Slot& slot)
        : slot(slot)
    {
    }
    Slot slot;
};

class ProviderContainerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Counter::builds = 0;
        disposals().clear();
    }
};

TEST_F(ProviderContainerTest, KeepAliveProviderIsBuiltOnceOnFirstRead)
{
    ProviderContainer container;
    EXPECT_EQ(Counter::builds, 0);
    Counter& first = container.read<Counter>();
    first.increment();
    Counter& second = container.read<Counter>();
    // The second read gives the same instance, still holding the incremented state, and the
    // constructor ran once.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.state(), 1);
    EXPECT_EQ(Counter::builds, 1);
}

TEST_F(ProviderContainerTest, DisposesDependentsBeforeTheirDependencies)
{
    {
        ProviderContainer container;
        // Reading the parity provider builds the counter first through its constructor; leaving
        // the scope tears the parity down before the counter.
        container.read<CounterParity>();
    }
    EXPECT_EQ(disposals(), (std::vector<std::string>{"parity", "counter"}));
}

TEST_F(ProviderContainerTest, NotifierSignalsEveryReplacementAndDerivedValueOnlyRealChanges)
{
    ProviderContainer container;
    auto& counter = container.read<Counter>();
    auto& parity = container.read<CounterParity>();
    QSignalSpy counterSpy(&counter, &Notifier::changed);
    QSignalSpy paritySpy(&parity, &Notifier::changed);

    counter.increment();
    EXPECT_TRUE(parity.value());
    counter.keep();
    counter.increment();
    counter.increment();

    // Four signals: three increments and one keep, since keep replaces the state with an equal
    // value.
    EXPECT_EQ(counterSpy.count(), 4);
    EXPECT_EQ(paritySpy.count(), 3); // odd, (unchanged), even, odd
    EXPECT_TRUE(parity.value());
}

TEST_F(ProviderContainerTest, OverridesReplaceProvidersAndInterfacesNeedOne)
{
    ProviderOverrides overrides;
    // A value override supplies the abstract Clock; the factory override hands back a counter
    // already incremented to 1.
    overrides.value<Clock>(std::make_shared<FixedClock>(42));
    overrides.factory<Counter>([](ProviderContainer& c) {
        auto counter = std::make_shared<Counter>(c);
        counter->increment();
        return counter;
    });
    ProviderContainer container(std::move(overrides));
    EXPECT_EQ(container.read<Clock>().now(), 42);
    EXPECT_EQ(container.read<Counter>().state(), 1);

    ProviderContainer bare;
    // With no override, reading the abstract interface throws std::logic_error.
    EXPECT_THROW(bare.read<Clock>(), std::logic_error);
}

TEST_F(ProviderContainerTest, ProviderReadingItselfFailsInsteadOfRecursing)
{
    ProviderContainer container;
    EXPECT_THROW(container.read<SelfReading>(), std::logic_error);
}

TEST_F(ProviderContainerTest, AutoDisposedProviderLivesWhileWatchedAndStartsAfreshAfterwards)
{
    ProviderContainer container;
    auto watcher = container.watch<Selection>();
    watcher->select(5);
    {
        auto second = container.watch<Selection>();
        // A second watch shares the same instance and sees the state set through the first.
        EXPECT_EQ(second.get(), watcher.get());
        EXPECT_EQ(second->state(), 5);
    }
    EXPECT_EQ(watcher->state(), 5); // one handle left keeps it
    watcher.reset();
    // Once the last handle is dropped, the next watch builds a new instance starting at 0.
    EXPECT_EQ(container.watch<Selection>()->state(), 0);
}

TEST_F(ProviderContainerTest, FamilyMembersAreSharedPerArgumentAndDroppedWhenUnwatched)
{
    ProviderContainer container;
    auto a = container.watch<SlotValue>(Slot{1, 2});
    auto sameA = container.watch<SlotValue>(Slot{1, 2});
    auto b = container.watch<SlotValue>(Slot{2, 1});
    EXPECT_EQ(a.get(), sameA.get());
    // Equal arguments share one member and different arguments get separate ones, even with the
    // same two numbers swapped.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(b->slot.row, 2);

    std::weak_ptr<SlotValue> gone = a;
    a.reset();
    sameA.reset();
    // Dropping both handles frees the member; watching again builds a new one from the same
    // argument.
    EXPECT_TRUE(gone.expired());
    auto again = container.watch<SlotValue>(Slot{1, 2});
    EXPECT_EQ(again->slot.column, 2);
}

} // namespace
} // namespace korvane
