#pragma once

#include "keyboard/online/online_status.h"
#include "model/profile/keyboard_model.h"

#include <QWidget>

namespace korvane {

class ProviderContainer;

// What the last poll says: nothing before the first result, the offline view, or the
// connected keyboard with its units and warnings. Rebuilt from each new poll result.
class KeyboardStatusView : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardStatusView(ProviderContainer& container, QWidget* parent = nullptr);

    // The outcome shown now: "empty", "offline" or "connected".
    QString outcome() const { return outcome_; }

private:
    void rebuild();

    ProviderContainer& container_;
    QWidget* shown_ = nullptr;
    QString outcome_;
};

// No keyboard: the plain row, or the poll's error as an error bar.
class KeyboardOfflineView : public QWidget {
    Q_OBJECT

public:
    KeyboardOfflineView(std::shared_ptr<const KeyboardError> error, QWidget* parent = nullptr);
};

// The connected model, both unit chips and the info bars.
class ConnectedKeyboardView : public QWidget {
    Q_OBJECT

public:
    ConnectedKeyboardView(ProviderContainer& container, const KeyboardModel& model, const OnlineStatus& status,
                          QWidget* parent = nullptr);

    bool rightUnitMissing() const { return rightUnitMissing_; }

private:
    bool rightUnitMissing_;
};

} // namespace korvane
