/*
 * Defines the one-key editor shared by the key press, key toggle and sticky key behaviors. A
 * KeyField shows the behavior's key, and its two callbacks each rebuild the behavior from the one
 * last set, change one part and publish the result.
 */
#pragma once

#include "editor/param_editors/key_field.h"
#include "editor/param_editors/parameter_editor.h"
#include "model/behavior/key_behaviors.h"

#include <QVBoxLayout>

namespace korvane {

// The key editor of a behavior with one `key`: a chosen key changes only the code, the
// modifier selector only the mods.
template <class KeyBehavior>
class SingleKeyEditor : public ParameterEditor {
public:
    // The callbacks call current() when they fire, not at construction. Example: with key A and
    // mods 0x02, choosing B publishes B with mods 0x02. refresh is not overridden, so setBehavior
    // changes what the callbacks build from, while the field keeps the key it was built with.
    SingleKeyEditor(std::shared_ptr<const KeyNameMap> keys, BehaviorPtr behavior, BehaviorChanged onChanged,
        QWidget* parent = nullptr)
        : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
        , field_(new KeyField(
              std::move(keys), as<KeyBehavior>().key(), {},
              [this](std::int64_t code) { publish(current().withKey(current().key().withCode(code))); },
              [this](std::int64_t mods) { publish(current().withKey(current().key().withMods(mods))); }, this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(field_);
    }

    KeyField* field() const { return field_; }

private:
    // A static cast with no check: the behavior must be a KeyBehavior.
    const KeyBehavior& current() const { return as<KeyBehavior>(); }

    KeyField* field_;
};

using KeyPressEditor = SingleKeyEditor<KeyPressBehavior>;
using KeyToggleEditor = SingleKeyEditor<KeyToggleBehavior>;
using StickyKeyEditor = SingleKeyEditor<StickyKeyBehavior>;

} // namespace korvane
