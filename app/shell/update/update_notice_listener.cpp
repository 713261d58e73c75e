/*
 * Connects the update check's state to the shell's notice: each state goes through
 * UpdateNoticeDecision, and a yes creates an UpdateNoticeBar in a later event-loop turn, which on
 * "Check" removes itself and opens the dialog.
 */
#include "shell/update/update_notice_listener.h"

#include "shell/update/update_check.h"
#include "shell/update/update_check_dialog.h"
#include "state/provider_container.h"

#include <QTimer>

namespace korvane {

UpdateNoticeListener::UpdateNoticeListener(QWidget* shell, ProviderContainer& container, ShowUpdateNotice show)
    : QObject(shell)
    , shell_(shell)
    , container_(container)
    , updateCheck_(container.read<UpdateCheck>())
    , show_(std::move(show))
{
    connect(&updateCheck_, &UpdateCheck::changed, this, &UpdateNoticeListener::onState);
    // A check may have finished before the shell existed.
    QTimer::singleShot(0, this, &UpdateNoticeListener::onState);
}

void UpdateNoticeListener::onState()
{
    if (!decision_.take(updateCheck_))
        return;
    // The decision is already taken at this point, so a second state cannot queue a second bar.
    QTimer::singleShot(0, this, [this] {
        if (!shell_)
            return;
        auto* bar = new UpdateNoticeBar(shell_);
        connect(bar, &UpdateNoticeBar::checkRequested, this, [this, bar] {
            bar->close();
            // deleteLater, because the bar is still inside the emission of its own signal.
            bar->deleteLater();
            if (shell_)
                showUpdateCheckDialog(shell_, container_);
        });
        show_(bar, UpdateNoticeDecision::displayTime);
    });
}

} // namespace korvane
