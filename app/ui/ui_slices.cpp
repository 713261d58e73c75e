#include "ui_slices.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace korvane {

namespace {

SliceClock& sliceClock()
{
    static SliceClock clock;
    return clock;
}

std::chrono::steady_clock::time_point now()
{
    const SliceClock& clock = sliceClock();
    return clock ? clock() : std::chrono::steady_clock::now();
}

// One runner for every work, so that the works of one turn share its budget: several works that
// each kept to a budget of their own used to add up to more than a frame in one turn.
class SliceRunner : public QObject {
public:
    static QPointer<SliceRunner>& slot()
    {
        static QPointer<SliceRunner> runner;
        return runner;
    }

    static SliceRunner& instance()
    {
        if (!slot())
            slot() = new SliceRunner(QCoreApplication::instance());
        return *slot();
    }

    bool pending() const
    {
        return std::any_of(works_.begin(), works_.end(), [](const Work& work) { return !work.context.isNull(); });
    }

    void add(QObject* context, SliceStep step)
    {
        works_.push_back({context, std::move(step)});
        schedule();
    }

    void addAlone(QObject* context, std::function<void()> work)
    {
        works_.push_front({context, [work = std::move(work)](std::chrono::microseconds) {
                               work();
                               return true;
                           },
            true});
        schedule();
    }

    bool runDueTurn()
    {
        if (!next_.isActive())
            return false;
        next_.stop();
        turn();
        return true;
    }

private:
    explicit SliceRunner(QObject* parent)
        : QObject(parent)
    {
        next_.setSingleShot(true);
        next_.setTimerType(Qt::PreciseTimer);
        next_.setInterval(std::chrono::milliseconds(1));
        connect(&next_, &QTimer::timeout, this, &SliceRunner::turn);
    }

    struct Work {
        QPointer<QObject> context;
        SliceStep step;
        bool alone = false;
    };

    void schedule()
    {
        if (next_.isActive())
            return;
        // A timer, not a posted call: posted calls run before the loop's timers, and two turns
        // could then run back to back before an animation's next step.
        next_.start();
        due_ = now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(next_.intervalAsDuration());
    }

    void turn()
    {
        const auto started = now();
        // Far behind its time, the turn comes right after other long work of the thread (a frame, a
        // load's end): one more timer first, so that input and the loop's other timers come between
        // the two. Once: a thread that is always busy still gets its slices.
        if (!yielded_ && started - due_ > sliceBudgetPerTurn) {
            yielded_ = true;
            schedule();
            return;
        }
        yielded_ = false;
        // Works added during this turn wait for the next one.
        const std::size_t due = works_.size();
        bool ran = false;
        for (std::size_t i = 0; i < due && !works_.empty(); ++i) {
            const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(now() - started);
            if (ran && spent >= sliceBudgetPerTurn)
                break;
            // A work that runs alone waits for the next turn's start.
            if (ran && works_.front().alone)
                break;
            Work work = std::move(works_.front());
            works_.pop_front();
            if (!work.context)
                continue;
            ran = true;
            const bool done = work.step(sliceBudgetPerTurn - std::min(spent, sliceBudgetPerTurn));
            if (!done && work.context)
                works_.push_back(std::move(work));
            if (work.alone)
                break;
        }
        if (!works_.empty())
            schedule();
    }

    std::deque<Work> works_;
    QTimer next_{this};
    std::chrono::steady_clock::time_point due_;
    bool yielded_ = false;
};

} // namespace

void runInSlices(QObject* context, SliceStep step)
{
    SliceRunner::instance().add(context, std::move(step));
}

void runAloneInSlices(QObject* context, std::function<void()> work)
{
    SliceRunner::instance().addAlone(context, std::move(work));
}

bool slicesPending()
{
    return SliceRunner::instance().pending();
}

void setSliceClock(SliceClock clock)
{
    sliceClock() = std::move(clock);
}

bool runSliceTurnForTests()
{
    return SliceRunner::instance().runDueTurn();
}

void resetSlicesForTests()
{
    delete SliceRunner::slot();
    sliceClock() = {};
}

} // namespace korvane
