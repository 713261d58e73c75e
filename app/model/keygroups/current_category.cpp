/*
 * Picks a model's opening picker tab: ISO/JIS for jis models, ANSI otherwise.
 */
#include "model/keygroups/current_category.h"

namespace korvane {

KeyGroupCategory defaultCategoryFor(KorvaneModelType modelType)
{
    return modelType == KorvaneModelType::jis ? KeyGroupCategory::isoJis : KeyGroupCategory::ansi;
}

} // namespace korvane
