#pragma once

#include <exception>
#include <optional>
#include <string>

#include "keyboard/operations/app_operation_result.h"
#include "state/notifier.h"

namespace korvane {

// The controller's asynchronous value: data (with the last result, or none before the first
// operation), loading while an operation runs, or the failure of the last operation.
// Loading and error keep the result seen before, as a reload does.
class AppOperationState {
public:
    enum class Kind { data,
        loading,
        error };

    static AppOperationState idle() { return AppOperationState(Kind::data, std::nullopt, nullptr, {}); }
    static AppOperationState finished(AppOperationResult result)
    {
        return AppOperationState(Kind::data, std::move(result), nullptr, {});
    }
    AppOperationState toLoading() const { return AppOperationState(Kind::loading, result_, nullptr, {}); }
    AppOperationState toError(std::exception_ptr error, std::string stackTrace) const
    {
        return AppOperationState(Kind::error, result_, std::move(error), std::move(stackTrace));
    }

    Kind kind() const { return kind_; }
    bool isLoading() const { return kind_ == Kind::loading; }
    bool hasError() const { return kind_ == Kind::error; }
    // The finished operation's result, only while the state is data.
    const AppOperationResult* finishedResult() const { return kind_ == Kind::data && result_ ? &*result_ : nullptr; }
    std::exception_ptr error() const { return error_; }
    const std::string& stackTrace() const { return stackTrace_; }

private:
    AppOperationState(Kind kind, std::optional<AppOperationResult> result, std::exception_ptr error, std::string stack)
        : kind_(kind)
        , result_(std::move(result))
        , error_(std::move(error))
        , stackTrace_(std::move(stack))
    {
    }

    Kind kind_;
    std::optional<AppOperationResult> result_;
    std::exception_ptr error_;
    std::string stackTrace_;
};

// What listeners of the operation controller see of it.
using OperationStateNotifier = StateNotifier<AppOperationState>;

} // namespace korvane
