#pragma once

#include "editor/param_editors/key_field.h"
#include "editor/param_editors/parameter_editor.h"

namespace korvane {

// The held key and the tapped key of a mod-tap; each change keeps the other key.
class ModTapEditor : public ParameterEditor {
public:
    ModTapEditor(std::shared_ptr<const KeyNameMap> keys, BehaviorPtr behavior, BehaviorChanged onChanged,
        QWidget* parent = nullptr);

    KeyField* modField() const { return mod_; }
    KeyField* tapField() const { return tap_; }

private:
    KeyField* mod_;
    KeyField* tap_;
};

} // namespace korvane
