#pragma once

#include "shell/settings_page/locale_follower.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;

namespace korvane {

class ProviderContainer;

// "/tools/keyboard_event_test": watching the key events the host receives. Switched off in this
// release: it only says that the feature is unavailable. No pane item or menu leads here.
class KeyboardEventTestPage : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* focusNodeLabel = "keyboard_event_test_page";

    KeyboardEventTestPage(ProviderContainer& container, QWidget* parent = nullptr);
    ~KeyboardEventTestPage() override;

    // KeyboardEventTestPageState: the focus node, the (empty) list of received events, hasFocus.
    QWidget* focusNode() const { return focusNode_; }
    bool hasFocus() const { return hasFocus_; }
    std::size_t eventCount() const { return events_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void onFocusChange();

    QPointer<QWidget> focusNode_;
    std::vector<std::unique_ptr<QKeyEvent>> events_;
    bool hasFocus_ = false;
    QLabel* title_ = nullptr;
    QLabel* notice_ = nullptr;
    LocaleFollower locale_;
};

} // namespace korvane
