#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace korvane {

// The name a provider is logged under: its `providerName`, else the type's own name.
template <class T>
const char* providerNameOf()
{
    if constexpr (requires { T::providerName; })
        return T::providerName;
    else
        return typeid(T).name();
}

// String form of a family argument; records bring their own toString next to them.
inline std::string toString(int value)
{
    return std::to_string(value);
}
inline std::string toString(long value)
{
    return std::to_string(value);
}
inline std::string toString(long long value)
{
    return std::to_string(value);
}

// Identity hash of a provider's value, as the build and disposal lines show it.
std::string providerHash(const void* value);

// "! build <name>(<hash>) !" at trace level.
void logProviderBuild(const std::string& name, const void* value);
// "! dispose <name>(<hash>) !" at trace level.
void logProviderDispose(const std::string& name, const void* value);

} // namespace korvane
