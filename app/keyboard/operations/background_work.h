#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrent>

#include "keyboard/operations/background_work_pool.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace korvane {

// Runs work on the pool of blocking work. Whatever it throws reaches the future unchanged (not wrapped),
// so a continuation that calls result() sees the very KeyboardError the work raised.
template <class Work>
auto runInBackground(Work work) -> QFuture<std::invoke_result_t<Work>>
{
    using Result = std::invoke_result_t<Work>;
    return QtConcurrent::run(&backgroundWorkPool(), [work = std::move(work)](QPromise<Result>& promise) mutable {
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                promise.addResult(work());
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
}

// Hands the outcome of `from` (its result or its failure) to `promise` and finishes it.
template <class T>
void forwardOutcome(QFuture<T> from, QPromise<T>& promise)
{
    try {
        if constexpr (std::is_void_v<T>)
            from.waitForFinished();
        else
            promise.addResult(from.result());
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

// Fails `promise` with the exception being handled and finishes it.
template <class T>
void failPromise(QPromise<T>& promise)
{
    promise.setException(std::current_exception());
    promise.finish();
}

} // namespace korvane
