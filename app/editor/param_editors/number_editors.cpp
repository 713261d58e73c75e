/*
 * Edits the number parameter of layer behaviors and of macro behaviors, each with a single
 * NumberSelector filling the editor. refresh moves the selector to the number of the behavior last
 * set.
 */
#include "editor/param_editors/number_editors.h"

#include "editor/param_editors/number_selector.h"
#include "editor/param_editors/parameter_counts.h"
#include "model/behavior/macro_behaviors.h"

#include <QVBoxLayout>

namespace korvane {

namespace {

// Gives the editor a margin-free layout holding only child, and returns child.
QWidget* alone(QWidget* editor, QWidget* child)
{
    auto* layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    return child;
}

} // namespace

LayerNumberEditor::LayerNumberEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
{
    // The four layer kinds share the raw form: the layer is their first parameter.
    selector_ = new NumberSelector(
        editorLayerCount, this->behavior()->parameter1(), "Layer",
        [this](std::optional<std::int64_t> layer) {
            if (layer)
                publish(Behavior::create(this->behavior()->type(), *layer, 0));
        },
        "Select layer number", this);
    alone(this, selector_);
}

void LayerNumberEditor::refresh()
{
    // A layer of 8 or more shows the placeholder and the warning.
    selector_->setValue(behavior()->parameter1());
}

MacroNumberEditor::MacroNumberEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
{
    selector_ = new NumberSelector(
        editorMacroCount, as<MacroBehavior>().macroIndex(), "Macro",
        [this](std::optional<std::int64_t> index) {
            // Unlike the layer editor, this goes through MacroBehavior and publishes
            // withMacroIndex, keeping the behavior's other parts.
            if (index)
                publish(as<MacroBehavior>().withMacroIndex(*index));
        },
        "Select macro number", this);
    alone(this, selector_);
}

void MacroNumberEditor::refresh()
{
    selector_->setValue(as<MacroBehavior>().macroIndex());
}

} // namespace korvane
