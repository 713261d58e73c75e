#pragma once

#include "editor/key_action/filter.h"
#include "editor/param_editors/parameter_editor.h"
#include "ui/light_dismiss_dialog.h"

class QLabel;
class QPushButton;

namespace korvane {

class BehaviorParameterEditor;
class BehaviorTypeSelector;
class Keycap;
class KeyNameMap;
class KorvaneSpec;
class ProviderContainer;

// Sets what one key of a layer, or one step of a macro, does. The stored behavior stays beside
// the one being edited; nothing is handed on before "Apply", which calls onChanged once and closes.
// "Cancel", Escape and a click outside close it and call nothing.
class KeyActionDialog : public LightDismissDialog {
    Q_OBJECT

public:
    KeyActionDialog(ProviderContainer& container, QWidget* miniMap, Filter filter, BehaviorPtr behavior,
        BehaviorChanged onChanged, QWidget* parent = nullptr);

    const BehaviorPtr& current() const { return current_; }

    BehaviorTypeSelector* typeSelector() const { return selector_; }
    BehaviorParameterEditor* parameterEditor() const { return parameters_; }
    Keycap* storedKeycap() const { return stored_; }
    Keycap* currentKeycap() const { return currentKeycap_; }
    QLabel* helpLabel() const { return help_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void setCurrent(BehaviorPtr next);
    void showCurrent();
    Keycap* keycapOf(const BehaviorPtr& behavior, QWidget* parent) const;

    ProviderContainer& container_;
    const BehaviorPtr behavior_;
    const BehaviorChanged onChanged_;
    BehaviorPtr current_;
    Keycap* stored_ = nullptr;
    Keycap* currentKeycap_ = nullptr;
    BehaviorTypeSelector* selector_ = nullptr;
    QLabel* help_ = nullptr;
    BehaviorParameterEditor* parameters_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Opens the dialog over the parent's window; it deletes itself when closed.
KeyActionDialog* showKeyActionDialog(ProviderContainer& container, QWidget* parent, QWidget* miniMap, Filter filter,
    BehaviorPtr behavior, BehaviorChanged onChanged);

} // namespace korvane
