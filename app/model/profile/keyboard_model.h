#pragma once

#include "model/layout/korvane_layout_ui_config.h"
#include "model/profile/korvane_product_profile.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace korvane {

// A product profile with the layout it is drawn with. Models are told apart by their profile.
struct KeyboardModel {
    KorvaneProductProfile profile;
    KorvaneLayoutUiConfig layoutUiConfig;
};

// The known models. Empty until filled once at start-up, unchanged afterwards, so readers on
// any thread see either nothing or the full list.
class KeyboardModelList {
public:
    // JIS then US; later calls do nothing.
    void fill();
    bool filled() const { return filled_.load(std::memory_order_acquire); }
    // Empty before fill().
    const std::vector<KeyboardModel>& models() const;
    // The first model whose model-type code is the product code; KeyboardError
    // unknownKeyboardModel (detail: the code in decimal) when none is, or before fill().
    const KeyboardModel& find(std::int64_t productCode) const;

private:
    std::once_flag once_;
    std::atomic<bool> filled_{false};
    std::vector<KeyboardModel> models_;
};

// The process-wide list that start-up fills.
KeyboardModelList& keyboardModelList();
const std::vector<KeyboardModel>& keyboardModels();
const KeyboardModel& findKeyboardModel(std::int64_t productCode);

} // namespace korvane
