#include "state/provider_log.h"

#include "log/app_logger.h"

#include <cstdint>
#include <functional>

namespace korvane {

std::string providerHash(const void* value)
{
    // 30 bits keeps the number short, like the identity hashes elsewhere in the log.
    return std::to_string(std::hash<const void*>{}(value)&0x3FFFFFFFu);
}

void logProviderBuild(const std::string& name, const void* value)
{
    appLogger().trace("! build " + name + "(" + providerHash(value) + ") !");
}

void logProviderDispose(const std::string& name, const void* value)
{
    appLogger().trace("! dispose " + name + "(" + providerHash(value) + ") !");
}

} // namespace korvane
