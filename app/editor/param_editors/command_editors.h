#pragma once

#include "editor/param_editors/parameter_editor.h"
#include "model/behavior/command_behaviors.h"

class QComboBox;
class QLabel;

namespace korvane {

class NumberSelector;

// The command of a bluetooth behavior, its help, and the profile of select and disconnect.
class BluetoothCommandEditor : public ParameterEditor {
public:
    BluetoothCommandEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent = nullptr);
    QComboBox* comboBox() const { return combo_; }
    QLabel* helpLabel() const { return help_; }
    NumberSelector* profileSelector() const { return profile_; }

protected:
    void refresh() override;

private:
    QComboBox* combo_;
    QLabel* help_;
    QWidget* profileArea_;
    NumberSelector* profile_;
};

// The command of a mouse or outputs behavior, with the command's help.
template <class CommandKind>
class SingleCommandEditor : public ParameterEditor {
public:
    SingleCommandEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent = nullptr);
    QComboBox* comboBox() const { return combo_; }
    QLabel* helpLabel() const { return help_; }

protected:
    void refresh() override;

private:
    QComboBox* combo_;
    QLabel* help_;
};

// The output a behavior prefers; the mouse button a behavior clicks.
using OutputsEditor = SingleCommandEditor<OutputsBehavior>;
using MouseKeyPressEditor = SingleCommandEditor<MouseKeyPressBehavior>;

} // namespace korvane
