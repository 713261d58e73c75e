/*
 * Out-of-class fromCode for the two command behaviors. A known code becomes of(command), and a
 * code that no command has becomes the shared Undefined constant.
 */
#include "model/behavior/command_behaviors.h"

#include "model/behavior/no_parameter_behaviors.h"

namespace korvane {

BehaviorPtr MouseKeyPressBehavior::fromCode(std::int64_t code)
{
    if (auto command = mouseEmulationCommandFromCode(code))
        return of(*command);
    return UndefinedBehavior::instance();
}

BehaviorPtr OutputsBehavior::fromCode(std::int64_t code)
{
    if (auto command = outputsCommandFromCode(code))
        return of(*command);
    return UndefinedBehavior::instance();
}

} // namespace korvane
