#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace korvane {

// A slice of work that builds what is not on screen yet. It is given what is left of its turn's
// budget and returns whether the work is done.
using SliceStep = std::function<bool(std::chrono::microseconds remaining)>;

// What all the slices of one turn of the event loop take together. Each work runs at most one slice
// a turn, the works in turn; the first of a turn always runs, the others while budget is left.
inline constexpr std::chrono::microseconds sliceBudgetPerTurn{4000};

// Runs `step` on the UI thread, a slice a turn from the next turn on, until it returns true.
// A turn that comes more than a budget late, after other long work, waits one timer more.
// Dropped when `context` is gone.
void runInSlices(QObject* context, SliceStep step);

// Runs `work` once on the UI thread as the only work of the runner's next turn, before the works
// waiting there, which go on a turn later: a frame, which is a turn's length on its own.
// Dropped when `context` is gone.
void runAloneInSlices(QObject* context, std::function<void()> work);

// Whether a work given to runInSlices has not ended yet (what is built ahead is not done).
bool slicesPending();

// What a turn reads the time from to measure its budget: the steady clock, or one a test drives.
// An empty function puts the steady clock back.
using SliceClock = std::function<std::chrono::steady_clock::time_point()>;
void setSliceClock(SliceClock clock);

// Runs the turn that is due now, as its timer would, and returns true; false when no turn is due.
// Tests step the runner with it, a turn a call, whatever else the event loop has to do.
bool runSliceTurnForTests();

// Drops every work and puts the steady clock back: each test starts with a runner of its own.
void resetSlicesForTests();

} // namespace korvane
