#pragma once

#include "i18n/app_locale.h"
#include "keyboard/online/online_status.h"
#include "model/profile/keyboard_model.h"
#include "shell/load_page/keyboard_info_bars.h"
#include "shell/settings_page/locale_follower.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace korvane {

class ProviderContainer;
class UnitStatusChip;

// What the last poll says: nothing before the first result, the offline view, or the
// connected keyboard with its units and warnings. Built again only when what it shows changes.
// From the first frame on it keeps the room of a connected keyboard's name and units, so that a
// first result does not move what lies below it (the load buttons) under the pointer.
class KeyboardStatusView : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardStatusView(ProviderContainer& container, QWidget* parent = nullptr);
    ~KeyboardStatusView() override;

    // The outcome shown now: "empty", "offline" or "connected".
    QString outcome() const { return outcome_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The height of a connected keyboard's view without info bars at this width.
    int reservedHeight(int width);

    // All that the shown view is built from: a rebuild to the same content keeps the view.
    struct Content {
        std::optional<OnlineStatus> status;
        std::vector<KeyboardInfoBar> bars;
        AppLocale locale;
        bool dark;
        QColor accent;

        bool operator==(const Content&) const = default;
    };

    void rebuild();
    Content currentContent() const;

    ProviderContainer& container_;
    QWidget* shown_ = nullptr;
    QString outcome_;
    std::optional<Content> built_;
    // Shown but not painted yet: a status that arrives then waits for the first frame, which the
    // kept room makes look the same, and which comes sooner by the view's building.
    bool painted_ = false;
    // The width the kept room was measured for (the window opens wide), and the parts measured.
    int reservedWidth_ = 10000;
    std::unique_ptr<QLabel> nameSample_;
    std::vector<std::unique_ptr<UnitStatusChip>> chipSamples_;
    // The shown error and its detail in the language chosen now, not at the next poll.
    LocaleFollower locale_{this, [this] { rebuild(); }};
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
        const std::vector<KeyboardInfoBar>& bars, QWidget* parent = nullptr);

    bool rightUnitMissing() const { return rightUnitMissing_; }

private:
    bool rightUnitMissing_;
};

} // namespace korvane
