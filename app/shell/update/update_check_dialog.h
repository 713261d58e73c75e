#pragma once

#include "ui/content_dialog.h"

#include <chrono>
#include <exception>
#include <optional>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace korvane {

class ProviderContainer;
class UpdateCheck;
class UrlLauncher;
struct UpdateCheckResult;

// "Check for Updates": runs a manual check and shows its progress, its failure or its result.
// Closing the dialog does not cancel the check; its outcome still reaches updateCheckProvider.
// The dialog's time limit ends the check's request, which then fails as a time-out.
class UpdateCheckDialog : public ContentDialog {
    Q_OBJECT

public:
    enum class Phase { running,
        failed,
        succeeded };
    static constexpr std::chrono::milliseconds defaultTimeout{12000};

    // Starts the check at once; `timeout` bounds how long the dialog waits for it.
    UpdateCheckDialog(QWidget* parent, UpdateCheck& updateCheck, UrlLauncher& launcher,
        std::chrono::milliseconds timeout = defaultTimeout);

    Phase phase() const { return phase_; }

private:
    void showFailure(bool timeout);
    void showResult(const UpdateCheckResult& result);
    void clearBody();
    QPushButton* addButton(const QString& label, bool accent, bool closes);

    UrlLauncher& launcher_;
    Phase phase_ = Phase::running;
    QVBoxLayout* body_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

// Opens the dialog over `parent` (modal; a click beside it does not close it) and returns it; it
// deletes itself when closed.
UpdateCheckDialog* showUpdateCheckDialog(QWidget* parent, ProviderContainer& container);

} // namespace korvane
