#include "editor/key_picker/picker_keyboard.h"

#include "editor/drawing/keyboard_views.h"
#include "editor/key_picker/picker_keycap.h"
#include "editor/key_picker/picker_keycap_styles.h"

#include <QHBoxLayout>
#include <QScrollBar>

#include <algorithm>
#include <stdexcept>

namespace korvane {

namespace {

constexpr int leftInset = 8;

// Where the group list ends the key offers nothing, visible whatever the search.
FilteredKeyEntry entryAt(const FilteredKeyGroup& group, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < group.entries.size())
        return group.entries[static_cast<std::size_t>(index)];
    static const BehaviorPtr none = Behavior::create(BehaviorType::none, 0, 0);
    return FilteredKeyEntry{true, none};
}

} // namespace

PickerKeyboard::PickerKeyboard(const KeyboardLayout& layout, const FilteredKeyCategory& category,
    const std::string& groupName, bool searchActive, std::shared_ptr<KeycapTextsSource> texts, QWidget* parent,
    KeyboardLayoutView::Keys keys)
    : QScrollArea(parent)
    , groupName_(groupName)
{
    setFrameShape(QFrame::NoFrame);
    // The bar shows only when the keyboard is wider than the panel; its height stays reserved.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The keys take the keyboard focus; the area itself would be a Tab stop with nothing to show.
    setFocusPolicy(Qt::NoFocus);
    // Kept by the builder: keys built later still need their entries.
    const FilteredKeyGroup group = groupOf(category);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(leftInset, 0, 0, 0);
    keyboard_ = newPickerKeyboardView(
        layout, [this, group, texts](QWidget* keyParent, int index, const KeycapShape& shape) -> QWidget* {
            auto* cap = new PickerKeycap(entryAt(group, index).behavior, pickerKeycapStyle(shape), texts, keyParent);
            keys_.emplace_back(index, cap);
            return cap;
        },
        nullptr, keys);
    row->addWidget(keyboard_, 0, Qt::AlignLeft | Qt::AlignTop);
    row->addStretch(1);
    setWidget(content);
    setFixedHeight(keyboard_->height() + horizontalScrollBar()->sizeHint().height());
    apply(category, searchActive);
}

const FilteredKeyGroup& PickerKeyboard::groupOf(const FilteredKeyCategory& category) const
{
    const auto found = std::find_if(category.groups.begin(), category.groups.end(),
        [this](const FilteredKeyGroup& group) { return group.name == groupName_; });
    if (found == category.groups.end())
        throw std::logic_error("picker category without its group " + groupName_);
    return *found;
}

bool PickerKeyboard::buildKeys(Build build, std::chrono::microseconds budget)
{
    return keyboard_->keysBuilt() || keyboard_->buildKeys(build, budget);
}

PickerKeycap* PickerKeyboard::keycap(int index) const
{
    return qobject_cast<PickerKeycap*>(keyboard_->keyView(index));
}

void PickerKeyboard::apply(const FilteredKeyCategory& category, bool searchActive)
{
    const FilteredKeyGroup& group = groupOf(category);
    for (const auto& [index, cap] : keys_) {
        const FilteredKeyEntry entry = entryAt(group, index);
        cap->setSearchState(searchActive && entry.visible, !entry.visible);
    }
}

} // namespace korvane
