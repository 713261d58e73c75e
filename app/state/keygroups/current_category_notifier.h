#pragma once

#include "model/keygroups/key_group_category.h"
#include "state/notifier.h"

namespace korvane {

class KorvaneConfigViewState;
class ProviderContainer;

// currentCategoryProvider: the picker's selected tab. Kept while the process runs, so it survives
// leaving the keymap page; every load sets it back to the loaded model's own key-code grid.
class CurrentCategoryNotifier : public StateNotifier<KeyGroupCategory> {
public:
    static constexpr const char* providerName = "currentCategoryProvider";

    explicit CurrentCategoryNotifier(ProviderContainer& container);

    void set(KeyGroupCategory category);

private:
    KeyGroupCategory modelDefault() const;

    KorvaneConfigViewState& view_;
};

} // namespace korvane
