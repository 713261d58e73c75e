/*
 * Gives every Behavior equality and a hash built from its dynamic class, its type and its four
 * numeric fields, and converts between behaviors and their raw bindings; sameBehavior extends
 * equality to shared pointers that may be null.
 */
#include "model/behavior/behavior.h"

#include <functional>
#include <typeinfo>

#include "model/hash_combine.h"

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
    hashCombine(seed, static_cast<std::size_t>(type_));
    for (auto field : fields())
        hashField(seed, field);
    return seed;
}

BehaviorPtr Behavior::fromRaw(const BehaviorRaw& raw)
{
    // An id with no known type still becomes a behavior, of type undefined, created with the raw
    // parameters.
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
