/*
 * Edits a modifier bitmask with eight check boxes inside an expander, from bit 0 for Left Ctrl up
 * to bit 7 for Right Gui.
 */
#include "editor/param_editors/modifier_selector.h"

#include "ui/expander.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr std::array<const char*, 8> modifierNames{
    "Left Ctrl", "Left Shift", "Left Alt", "Left Gui", "Right Ctrl", "Right Shift", "Right Alt", "Right Gui"};

} // namespace

ModifierSelector::ModifierSelector(KeyCode keyCode, std::function<void(std::int64_t)> onChanged, QWidget* parent)
    : QWidget(parent)
    , mods_(keyCode.mods())
    , onChanged_(std::move(onChanged))
{
    auto* content = new QWidget;
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(16, 16, 16, 16);
    list->setSpacing(4);
    for (int bit = 0; bit < static_cast<int>(modifierNames.size()); ++bit) {
        auto* box = new QCheckBox(modifierNames[bit], content);
        QFont font = box->font();
        font.setPixelSize(12);
        box->setFont(font);
        // Bit test: mods 0x22 ticks bits 1 and 5, Left Shift and Right Shift.
        box->setChecked(mods_ & (std::int64_t{1} << bit));
        connect(box, &QCheckBox::toggled, this, [this, bit](bool ticked) {
            const std::int64_t mask = std::int64_t{1} << bit;
            // Each toggle updates mods_ and reports the whole value, not one bit: ticking Left
            // Ctrl when mods_ is 0x02 reports 0x03.
            mods_ = ticked ? (mods_ | mask) : (mods_ & ~mask);
            if (onChanged_)
                onChanged_(mods_);
        });
        boxes_[bit] = box;
        list->addWidget(box);
    }
    // Passes whether any modifier is already set, along with the content holding the boxes.
    expander_ = new Expander("Select Modifiers", content, mods_ != 0, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(expander_);
}

} // namespace korvane
