/*
 * Names an operation type as "AppOperationType." followed by its enumerator's name.
 */
#include "keyboard/operations/app_operation_type.h"

namespace korvane {

std::string toString(AppOperationType type)
{
    static const char* const names[] = {"loadConfigAll",
        "loadKeymap",
        "loadDeviceConfig",
        "flushConfigAll",
        "flushKeymap",
        "flushDeviceConfig",
        "loadFile",
        "saveToFile",
        "manufactoryResetAll",
        "manufactoryResetKeymap",
        "manufactoryResetDeviceConfig"};
    // The array is indexed by the enum's value, so its order must follow the enum's declaration.
    // For example, loadFile is 6 and names[6] is "loadFile".
    return std::string("AppOperationType.") + names[static_cast<int>(type)];
}

} // namespace korvane
