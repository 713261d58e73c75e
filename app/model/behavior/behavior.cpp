#include "model/behavior/behavior.h"

#include <functional>
#include <typeinfo>

namespace korvane {

bool Behavior::operator==(const Behavior& other) const
{
    if (this == &other)
        return true;
    return typeid(*this) == typeid(other) && type_ == other.type_ && fields() == other.fields();
}

std::size_t Behavior::hash() const
{
    std::size_t seed = typeid(*this).hash_code();
    auto combine = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    combine(static_cast<std::size_t>(type_));
    for (auto field : fields())
        combine(std::hash<std::int64_t> {}(field));
    return seed;
}

BehaviorPtr Behavior::fromRaw(const BehaviorRaw& raw)
{
    return create(behaviorTypeFromCode(raw.id()).value_or(BehaviorType::undefined), raw.parameter1(), raw.parameter2());
}

BehaviorRaw behaviorRawFromBehavior(const Behavior& behavior)
{
    return BehaviorRaw(codeOf(behavior.type()), 0, behavior.parameter1(), behavior.parameter2());
}

bool sameBehavior(const BehaviorPtr& a, const BehaviorPtr& b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace korvane
