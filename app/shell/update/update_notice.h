#pragma once

#include <QWidget>

#include <chrono>

namespace korvane {

class UpdateCheck;

// The navigation shell's once-only notice of a newer version: the first check result decides,
// a failure or no value yet decides nothing. The shell owns one for its life (updateNoticeShown).
class UpdateNoticeDecision {
public:
    static constexpr std::chrono::milliseconds displayTime{12000};

    bool updateNoticeShown() const { return shown_; }
    // Called with every new state of updateCheckProvider; true when the notice is to be shown now.
    bool take(const UpdateCheck& updateCheck);

private:
    bool shown_ = false;
};

// The content of the shell's info bar for a newer version: severity info, no close button, the
// title "A new version is available." and the action "Check". The shell closes the bar on
// `checkRequested` and then opens showUpdateCheckDialog.
class UpdateNoticeBar : public QWidget {
    Q_OBJECT

public:
    explicit UpdateNoticeBar(QWidget* parent = nullptr);

signals:
    void checkRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvane
