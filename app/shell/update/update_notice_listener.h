#pragma once

#include "shell/update/update_notice.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

namespace korvane {

class ProviderContainer;
class UpdateCheck;

// What the navigation shell hands in to put the notice on screen: the bar's content and how long
// it stays (replacing any bar on screen); the shell closes it when the bar asks for the check.
using ShowUpdateNotice = std::function<void(UpdateNoticeBar* bar, std::chrono::milliseconds displayTime)>;

// The shell's listener on updateCheckProvider: reads the state once after the first frame and
// then follows every new state; the first result with an update shows the notice, after the
// current frame and only while the shell stands. "Check" then opens the update dialog.
class UpdateNoticeListener : public QObject {
    Q_OBJECT

public:
    UpdateNoticeListener(QWidget* shell, ProviderContainer& container, ShowUpdateNotice show);

    bool updateNoticeShown() const { return decision_.updateNoticeShown(); }

private:
    void onState();

    QPointer<QWidget> shell_;
    ProviderContainer& container_;
    UpdateCheck& updateCheck_;
    ShowUpdateNotice show_;
    UpdateNoticeDecision decision_;
};

} // namespace korvane
