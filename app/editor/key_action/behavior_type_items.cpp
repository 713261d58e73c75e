/*
 * Lists the behaviour types the spec supports on a layer or in a macro, leaving out undefined,
 * sorted by display name.
 */
#include "editor/key_action/behavior_type_items.h"

#include "model/profile/korvane_spec.h"

#include <QString>

#include <algorithm>

namespace korvane {

std::vector<BehaviorType> behaviorTypeItems(const KorvaneSpec& spec, Filter filter)
{
    const auto supported = filter == Filter::layer ? spec.supportedBehaviorOnLayer() : spec.supportedBehaviorOnMacro();
    std::vector<BehaviorType> items;
    std::copy_if(supported.begin(), supported.end(), std::back_inserter(items),
        [](BehaviorType type) { return type != BehaviorType::undefined; });
    // QString compares UTF-16 code units, as the order asks.
    std::stable_sort(items.begin(), items.end(), [](BehaviorType a, BehaviorType b) {
        return QString::fromStdString(displayName(a)) < QString::fromStdString(displayName(b));
    });
    return items;
}

} // namespace korvane
