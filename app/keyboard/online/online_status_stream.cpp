/*
 * Holds the latest result of whichever poll loop is current. Each start creates a new generator
 * owned by the stream. refresh disposes the current generator and clears the cached result and
 * error before starting another, so a disposed loop's results are never delivered. started_ tracks
 * each loop still alive, so the destructor can wait for their reads.
 */
#include "keyboard/online/online_status_stream.h"

#include "keyboard/online/online_poll_generator.h"

namespace korvane {

OnlineStatusStream::OnlineStatusStream(ReadOnlineInfo read, std::chrono::milliseconds interval)
    : read_(std::move(read))
    , interval_(interval)
{
    start();
}

OnlineStatusStream::~OnlineStatusStream()
{
    disposeGenerator();
    // Disposed loops still reading hold the repository by reference; it goes after this stream.
    for (const auto& generator : started_)
        if (generator)
            generator->waitForRound();
}

void OnlineStatusStream::refresh()
{
    disposeGenerator();
    latest_.reset();
    error_ = nullptr;
    start();
}

void OnlineStatusStream::start()
{
    generator_ = new OnlinePollGenerator(read_, interval_, this);
    // QPointer entries turn null when a loop deletes itself; they are pruned here so the list
    // holds only live loops.
    std::erase_if(started_, [](const auto& generator) { return generator.isNull(); });
    started_.emplace_back(generator_);
    generator_->round();
}

void OnlineStatusStream::disposeGenerator()
{
    if (generator_)
        generator_->dispose();
    generator_ = nullptr;
}

void OnlineStatusStream::deliver(const OnlineStatus& status)
{
    latest_ = status;
    emit changed();
}

void OnlineStatusStream::fail(std::exception_ptr error)
{
    error_ = std::move(error);
    // The failed loop deletes itself, so the stream forgets it and a later refresh has nothing to
    // dispose.
    generator_ = nullptr;
    emit changed();
}

} // namespace korvane
