#pragma once

#include "model/keys/key_code.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;

namespace korvane {

class Expander;

// Eight modifier check boxes under a "Select Modifiers" expander. Keeps its own modifier byte,
// taken from the key once: a later key does not reset it.
class ModifierSelector : public QWidget {
    Q_OBJECT

public:
    ModifierSelector(KeyCode keyCode, std::function<void(std::int64_t)> onChanged, QWidget* parent = nullptr);

    std::int64_t mods() const { return mods_; }
    Expander* expander() const { return expander_; }
    // In the order of the modifier bits, Left Ctrl first.
    QCheckBox* checkBox(int bit) const { return boxes_.at(bit); }

private:
    std::int64_t mods_;
    std::function<void(std::int64_t)> onChanged_;
    Expander* expander_;
    std::array<QCheckBox*, 8> boxes_{};
};

} // namespace korvane
