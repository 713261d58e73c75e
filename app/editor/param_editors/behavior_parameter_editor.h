#pragma once

#include "editor/param_editors/parameter_editor.h"

#include <QWidget>

namespace korvane {

class ProviderContainer;

// The parameter editor of a behavior's type, in a box 500 wide. While the type stays, the
// editor stays and is shown each new behavior; a new type, or a newly loaded configuration,
// puts a fresh editor in place. Types without parameters leave the box empty.
class BehaviorParameterEditor : public QWidget {
    Q_OBJECT

public:
    BehaviorParameterEditor(ProviderContainer& container, BehaviorPtr behavior, BehaviorChanged onChanged,
        QWidget* parent = nullptr);

    void setBehavior(BehaviorPtr behavior);
    // The editor shown, or null for a type without parameters.
    ParameterEditor* editor() const { return editor_; }

private:
    void rebuild();

    ProviderContainer& container_;
    BehaviorPtr behavior_;
    BehaviorChanged onChanged_;
    ParameterEditor* editor_ = nullptr;
};

// The editor of a type, or null when the type has no parameters.
ParameterEditor* createParameterEditor(ProviderContainer& container, const BehaviorPtr& behavior,
    BehaviorChanged onChanged, QWidget* parent);

} // namespace korvane
