#pragma once

#include <QFrame>

#include <memory>

class QHBoxLayout;
class QToolButton;

namespace korvane {

class FlowLayout;

class EditStateIsDirty;
class KeyboardStatusView;
class ProviderContainer;
class StatusChip;

// The card at the top of the load page: online and edited chips, the refresh button and the
// keyboard's status below a divider.
class ConnectionStatusCard : public QFrame {
    Q_OBJECT

public:
    explicit ConnectionStatusCard(ProviderContainer& container, QWidget* parent = nullptr);
    ~ConnectionStatusCard() override;

    StatusChip* onlineChip() const { return onlineChip_; }
    StatusChip* editedChip() const { return editedChip_; }
    QToolButton* refreshButton() const { return refresh_; }
    KeyboardStatusView* statusView() const { return statusView_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildChips();

    ProviderContainer& container_;
    std::shared_ptr<EditStateIsDirty> dirty_;
    FlowLayout* chips_ = nullptr;
    StatusChip* onlineChip_ = nullptr;
    StatusChip* editedChip_ = nullptr;
    QToolButton* refresh_ = nullptr;
    KeyboardStatusView* statusView_ = nullptr;
    bool online_ = false;
};

} // namespace korvane
