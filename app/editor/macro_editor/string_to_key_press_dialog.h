#pragma once

#include "model/behavior/behavior.h"
#include "ui/light_dismiss_dialog.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace korvane {

class FlowLayout;
class I18nAsciicodemap;
class Keycap;
class KeycapTextsSource;
class ProviderContainer;

// Turns typed text into key presses, one per character the current character map (US or JIS) knows,
// shown as keycaps; "Insert to macro" hands them on and closes. The text keeps at most `maxLength`
// characters; with no room left it takes none.
class StringToKeyPressDialog : public LightDismissDialog {
    Q_OBJECT

public:
    using OnInsert = std::function<void(const std::vector<BehaviorPtr>&)>;

    StringToKeyPressDialog(ProviderContainer& container, int maxLength, std::shared_ptr<KeycapTextsSource> texts,
        OnInsert onInsert, QWidget* parent = nullptr);
    ~StringToKeyPressDialog() override;

    int maxLength() const { return maxLength_; }
    const std::vector<BehaviorPtr>& keyPresses() const { return keyPresses_; }
    // The text as typed, line breaks as "\n".
    QString text() const;

    QLabel* label() const { return label_; }
    QPlainTextEdit* textBox() const { return textBox_; }
    const std::vector<Keycap*>& keycaps() const { return keycaps_; }
    QPushButton* insertButton() const { return insert_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void textChanged();
    void showKeyPresses(std::vector<BehaviorPtr> next);
    void fitTextBox();

    const int maxLength_;
    std::shared_ptr<KeycapTextsSource> texts_;
    std::shared_ptr<I18nAsciicodemap> characters_;
    OnInsert onInsert_;
    std::vector<BehaviorPtr> keyPresses_;
    bool cutting_ = false;
    QScrollArea* scroll_ = nullptr;
    QLabel* label_ = nullptr;
    QPlainTextEdit* textBox_ = nullptr;
    QWidget* keycapRow_ = nullptr;
    FlowLayout* keycapFlow_ = nullptr;
    std::vector<Keycap*> keycaps_;
    QPushButton* insert_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace korvane
