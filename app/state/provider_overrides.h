#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace korvane {

class ProviderContainer;

// What a container builds in place of a provider's own value: the shell hands in the package
// information and the preference store, tests hand in fakes.
class ProviderOverrides {
public:
    // The provider yields this very object.
    template <class T>
    ProviderOverrides& value(std::shared_ptr<T> object)
    {
        factories_[std::type_index(typeid(T))] = [object](ProviderContainer&) -> std::shared_ptr<void> { return object; };
        return *this;
    }

    // The provider is built by this function (a fake that itself reads other providers).
    template <class T, class Factory>
    ProviderOverrides& factory(Factory build)
    {
        factories_[std::type_index(typeid(T))] = [build](ProviderContainer& container) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(build(container));
        };
        return *this;
    }

    bool has(std::type_index type) const { return factories_.contains(type); }

    template <class T>
    std::shared_ptr<T> build(ProviderContainer& container) const
    {
        return std::static_pointer_cast<T>(factories_.at(std::type_index(typeid(T)))(container));
    }

private:
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(ProviderContainer&)>> factories_;
};

} // namespace korvane
