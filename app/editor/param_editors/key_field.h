#pragma once

#include "model/keys/key_code.h"
#include "model/keys/key_name_map.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

class KeycodeSuggestBox;
class ModifierSelector;

// One key of a behavior: the suggest box for its code above the modifier selector for its mods.
class KeyField : public QWidget {
    Q_OBJECT

public:
    struct Texts {
        std::optional<QString> label;
        std::optional<QString> placeholder;
        int gap = 4;
    };

    KeyField(std::shared_ptr<const KeyNameMap> keys, KeyCode key, Texts texts, std::function<void(std::int64_t)> onCode,
        std::function<void(std::int64_t)> onMods, QWidget* parent = nullptr);

    KeycodeSuggestBox* suggestBox() const { return suggest_; }
    ModifierSelector* modifiers() const { return modifiers_; }

private:
    KeycodeSuggestBox* suggest_;
    ModifierSelector* modifiers_;
};

} // namespace korvane
