/*
 * Runs an update check: it fetches the latest-version document through the repository and compares
 * it with the tool version and a keyboard status. Each outcome, result or failure, is stored
 * through settle, which emits changed before the caller's callback runs. Manual checks read the
 * status from the keyboard status source, and automatic ones are handed a status.
 */
#include "shell/update/update_check.h"

#include "keyboard/version/package_info.h"
#include "keyboard/version/package_info_utility.h"
#include "shell/update/keyboard_status_source.h"
#include "shell/update/update_check_repository.h"
#include "state/provider_container.h"

#include <QPointer>

namespace korvane {

UpdateCheck::UpdateCheck(ProviderContainer& container)
    : UpdateCheck(container.read<UpdateCheckRepository>(),
        PackageInfoUtility(container.read<PackageInfo>()).versionString(),
        [&source = container.read<KeyboardStatusSource>()] {
            // When the poll has no status, the comparison gets a default-constructed
            // ConnectedKeyboard.
            return source.current().value_or(ConnectedKeyboard{});
        })
{
}

UpdateCheck::UpdateCheck(UpdateCheckRepository& repository, std::string toolVersionString,
    CurrentKeyboard currentKeyboard)
    : repository_(repository)
    , toolVersionString_(std::move(toolVersionString))
    , currentKeyboard_(std::move(currentKeyboard))
{
}

std::function<void()> UpdateCheck::check(Finished finished)
{
    return fetchAndCompare(currentKeyboard_(), std::move(finished));
}

void UpdateCheck::checkWithStatus(const ConnectedKeyboard& keyboard,
    std::function<void(const std::optional<UpdateCheckResult>&)> finished)
{
    // The error is dropped here only for the caller; settle has stored it already.
    fetchAndCompare(keyboard, [finished = std::move(finished)](const auto& value, std::exception_ptr) {
        if (finished)
            finished(value);
    });
}

std::function<void()> UpdateCheck::fetchAndCompare(const ConnectedKeyboard& keyboard, Finished finished)
{
    // The state is not set to loading: the previous outcome stays visible while a check runs.
    QPointer<UpdateCheck> self(this);
    // The repository's cancel call is handed back unchanged; checkWithStatus discards it.
    return repository_.fetchLatestRelease(
        [self, keyboard, finished](const LatestReleaseInfo& latest) {
            // The check may be destroyed before the reply comes; the QPointer then makes the late
            // callback do nothing, finished included.
            if (!self)
                return;
            std::optional<UpdateCheckResult> result;
            std::exception_ptr error;
            // A comparison that throws is handled like a fetch failure: the result stays empty,
            // and the exception goes to settle and finished.
            try {
                result = compareWithLatest(latest, self->toolVersionString_, keyboard);
            } catch (...) {
                error = std::current_exception();
            }
            // settle comes first, so a finished handler already sees the new value() and error().
            self->settle(result, error);
            finished(result, error);
        },
        [self, finished](std::exception_ptr error) {
            if (!self)
                return;
            self->settle(std::nullopt, error);
            finished(std::nullopt, error);
        });
}

void UpdateCheck::settle(const std::optional<UpdateCheckResult>& value, std::exception_ptr error)
{
    // Both are replaced together, so a failure clears the previous result and a result clears the
    // previous failure.
    value_ = value;
    error_ = error;
    emit changed();
}

} // namespace korvane
