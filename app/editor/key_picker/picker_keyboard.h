#pragma once

#include "editor/drawing/keyboard_layout_view.h"
#include "model/keygroups/filtered_key_map.h"

#include <QScrollArea>

#include <memory>
#include <utility>
#include <vector>

namespace korvane {

class KeycapTextsSource;
class PickerKeycap;
struct KeyboardLayout;

// The ANSI or ISO/JIS category as a full-size keyboard, scrolled sideways: the key with index i
// offers entry i of the category's one group, a `none` key where the list ends.
class PickerKeyboard : public QScrollArea {
    Q_OBJECT

public:
    // `groupName`: the category's group ("ANSI" or "ISO/JIS"); it must exist. With `later` the keys
    // come with buildKeys().
    PickerKeyboard(const KeyboardLayout& layout, const FilteredKeyCategory& category, const std::string& groupName,
        bool searchActive, std::shared_ptr<KeycapTextsSource> texts, QWidget* parent = nullptr,
        KeyboardLayoutView::Keys keys = KeyboardLayoutView::Keys::now);

    KeyboardLayoutView* keyboard() const { return keyboard_; }
    PickerKeycap* keycap(int index) const;

    void apply(const FilteredKeyCategory& category, bool searchActive);
    // Builds the keys not built yet as KeyboardLayoutView::buildKeys does; true once all are built.
    bool buildKeys(Build build, std::chrono::microseconds budget = {});

private:
    const FilteredKeyGroup& groupOf(const FilteredKeyCategory& category) const;

    std::string groupName_;
    KeyboardLayoutView* keyboard_ = nullptr;
    std::vector<std::pair<int, PickerKeycap*>> keys_;
};

} // namespace korvane
