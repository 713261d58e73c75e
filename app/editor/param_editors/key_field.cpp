/*
 * Stacks a key-code suggest box above a modifier selector. The suggest box reports only the chosen
 * key's code through onCode, and the selector reports the whole modifier value through onMods.
 */
#include "editor/param_editors/key_field.h"

#include "editor/param_editors/keycode_suggest_box.h"
#include "editor/param_editors/modifier_selector.h"

#include <QVBoxLayout>

namespace korvane {

// Empty label or placeholder in texts fall back to the suggest box's own defaults. gap is the
// space between the two controls.
KeyField::KeyField(std::shared_ptr<const KeyNameMap> keys, KeyCode key, Texts texts,
    std::function<void(std::int64_t)> onCode, std::function<void(std::int64_t)> onMods, QWidget* parent)
    : QWidget(parent)
    , suggest_(new KeycodeSuggestBox(
          std::move(keys), texts.label, texts.placeholder,
          [onCode = std::move(onCode)](const HidKey& chosen) { onCode(chosen.code()); }, this))
    , modifiers_(new ModifierSelector(key, std::move(onMods), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(suggest_);
    layout->addSpacing(texts.gap);
    layout->addWidget(modifiers_);
}

} // namespace korvane
