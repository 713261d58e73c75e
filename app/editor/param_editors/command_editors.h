#pragma once

#include "editor/param_editors/parameter_editor.h"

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

// The output a behavior prefers, with its help.
class OutputsEditor : public ParameterEditor {
public:
    OutputsEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent = nullptr);
    QComboBox* comboBox() const { return combo_; }
    QLabel* helpLabel() const { return help_; }

protected:
    void refresh() override;

private:
    QComboBox* combo_;
    QLabel* help_;
};

// The mouse button a behavior clicks, with its help.
class MouseKeyPressEditor : public ParameterEditor {
public:
    MouseKeyPressEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent = nullptr);
    QComboBox* comboBox() const { return combo_; }
    QLabel* helpLabel() const { return help_; }

protected:
    void refresh() override;

private:
    QComboBox* combo_;
    QLabel* help_;
};

} // namespace korvane
