#pragma once

#include "model/keygroups/key_group_category.h"
#include "model/profile/korvane_model_type.h"

namespace korvane {

// The picker tab a model opens with: its own key-code grid.
KeyGroupCategory defaultCategoryFor(KorvaneModelType modelType);

// The selected picker tab; a newly loaded configuration starts again from its model's default.
class CurrentCategory {
public:
    explicit CurrentCategory(KorvaneModelType modelType)
        : state_(defaultCategoryFor(modelType))
    {
    }

    KeyGroupCategory state() const { return state_; }
    void set(KeyGroupCategory category) { state_ = category; }

private:
    KeyGroupCategory state_;
};

} // namespace korvane
