#pragma once

#include <string>

namespace korvane {

// The user-visible operations, in their fixed order.
enum class AppOperationType {
    loadConfigAll,
    loadKeymap,
    loadDeviceConfig,
    flushConfigAll,
    flushKeymap,
    flushDeviceConfig,
    loadFile,
    saveToFile,
    manufactoryResetAll,
    manufactoryResetKeymap,
    manufactoryResetDeviceConfig,
};

// "AppOperationType." followed by the value's name.
std::string toString(AppOperationType type);

} // namespace korvane
