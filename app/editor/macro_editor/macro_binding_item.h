#pragma once

#include <QWidget>

#include <memory>

class QToolButton;

namespace korvane {

class Keycap;
class KeycapTextsSource;
class MacroStepBehavior;
class ProviderContainer;

// One step of the shown macro as a keycap. The pointer over it fades the cap and shows the delete
// button in its top-right corner; a click elsewhere on it opens the key-action dialog for the step.
// From the keyboard it is a key as a layer key cell is: Tab and the arrows reach it, Return or Space
// opens the dialog, and Delete does what the delete button does.
class MacroBindingItem : public QWidget {
    Q_OBJECT

public:
    MacroBindingItem(ProviderContainer& container, int macroIndex, int bindingIndex,
        std::shared_ptr<KeycapTextsSource> texts, QWidget* parent = nullptr);
    ~MacroBindingItem() override;

    int macroIndex() const { return macroIndex_; }
    int bindingIndex() const { return bindingIndex_; }
    // Follows another step; the cap is replaced only when that step's behavior differs.
    void setPosition(int macroIndex, int bindingIndex);

    bool hovered() const { return hovered_; }
    bool wide() const { return wide_; }
    Keycap* keycap() const { return keycap_; }
    QToolButton* deleteButton() const { return delete_; }

    void openKeyActionDialog();
    void removeStep();
    // Its name for assistive technology: the macro, the step's index and what its cap shows.
    QString accessibleText() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // moved: the item now shows another step, and a cap of the same shape takes it in place.
    void watchStep(bool moved = false);
    void refresh(bool moved = false);
    void setHovered(bool hovered);

    ProviderContainer& container_;
    int macroIndex_;
    int bindingIndex_;
    std::shared_ptr<KeycapTextsSource> texts_;
    std::shared_ptr<MacroStepBehavior> step_;
    bool hovered_ = false;
    bool wide_ = false;
    Keycap* keycap_ = nullptr;
    QToolButton* delete_ = nullptr;
};

} // namespace korvane
