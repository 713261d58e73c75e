#pragma once

// moc cannot parse <compare> and <concepts>, which the version records pull in.
#ifndef Q_MOC_RUN
#include "shell/update/update_check_result.h"
#include "shell/update/update_comparison.h"
#endif
#include "state/notifier.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace korvane {

class KeyboardStatusSource;
class ProviderContainer;
class UpdateCheckRepository;

// updateCheckProvider: the outcome of the last finished update check. It starts with the value
// none and no check runs on creation; every finished check replaces it, the last to finish wins.
class UpdateCheck : public Notifier {
    Q_OBJECT

public:
    static constexpr const char* providerName = "updateCheckProvider";
    // Either a result or the failure; exactly one is set.
    using Finished = std::function<void(const std::optional<UpdateCheckResult>&, std::exception_ptr)>;
    using CurrentKeyboard = std::function<ConnectedKeyboard()>;

    explicit UpdateCheck(ProviderContainer& container);
    UpdateCheck(UpdateCheckRepository& repository, std::string toolVersionString, CurrentKeyboard currentKeyboard);

    const std::optional<UpdateCheckResult>& value() const { return value_; }
    std::exception_ptr error() const { return error_; }

    // Manual check with the keyboard status known now (offline while the poll has none); hands
    // on the failure. The returned call ends the check's request as a time-out.
    std::function<void()> check(Finished finished);
    // Automatic check for a given status; a failure stays in the provider and reaches no one.
    void checkWithStatus(const ConnectedKeyboard& keyboard,
        std::function<void(const std::optional<UpdateCheckResult>&)> finished = {});

private:
    std::function<void()> fetchAndCompare(const ConnectedKeyboard& keyboard, Finished finished);
    void settle(const std::optional<UpdateCheckResult>& value, std::exception_ptr error);

    UpdateCheckRepository& repository_;
    std::string toolVersionString_;
    CurrentKeyboard currentKeyboard_;
    std::optional<UpdateCheckResult> value_;
    std::exception_ptr error_;
};

} // namespace korvane
