/*
 * Turns a bluetooth command code and a profile into the matching behavior: the shared instances
 * for commands without a profile, and a new object per call for select and disconnect.
 */
#include "model/behavior/bluetooth_behaviors.h"

#include "model/behavior/no_parameter_behaviors.h"

namespace korvane {

BehaviorPtr BluetoothBehavior::fromCode(std::int64_t code, std::int64_t profile)
{
    auto command = bluetoothCommandFromCode(code);
    // An unknown code yields the Undefined constant rather than an error.
    if (!command)
        return UndefinedBehavior::instance();
    switch (*command) {
    case BluetoothCommand::clear:
        return BluetoothClearBehavior::instance();
    case BluetoothCommand::next:
        return BluetoothNextBehavior::instance();
    case BluetoothCommand::prev:
        return BluetoothPrevBehavior::instance();
    case BluetoothCommand::clearAll:
        return BluetoothClearAllBehavior::instance();
    case BluetoothCommand::select:
        return BluetoothSelectBehavior::of(profile);
    case BluetoothCommand::disconnect:
        return BluetoothDisconnectBehavior::of(profile);
    }
    // Reached only if the command holds a value outside the listed enumerators.
    return UndefinedBehavior::instance();
}

} // namespace korvane
