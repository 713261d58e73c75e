#pragma once

#include "editor/param_editors/parameter_editor.h"

namespace korvane {

class NumberSelector;

// The layer of a momentary, to, toggle or sticky layer behavior.
class LayerNumberEditor : public ParameterEditor {
public:
    LayerNumberEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent = nullptr);
    NumberSelector* selector() const { return selector_; }

protected:
    void refresh() override;

private:
    NumberSelector* selector_;
};

// The macro a macro behavior runs.
class MacroNumberEditor : public ParameterEditor {
public:
    MacroNumberEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent = nullptr);
    NumberSelector* selector() const { return selector_; }

protected:
    void refresh() override;

private:
    NumberSelector* selector_;
};

} // namespace korvane
