#include "state/provider_container.h"

namespace korvane {

ProviderContainer::ProviderContainer(ProviderOverrides overrides)
    : overrides_(std::move(overrides))
{
}

ProviderContainer::~ProviderContainer()
{
    // Newest first: a provider is built after everything it read, so it goes before them.
    // Reverse iterators, not std::views::reverse: clang 14 (the fuzz build) rejects libstdc++ 12's views.
    for (auto type = order_.rbegin(); type != order_.rend(); ++type) {
        auto entry = keepAlive_.find(*type);
        logProviderDispose(entry->second.name, entry->second.value.get());
        entry->second.value.reset();
    }
}

ProviderContainer::BuildGuard::BuildGuard(ProviderContainer& container, std::type_index type, const char* name)
    : container_(container)
    , type_(type)
{
    if (!container_.building_.insert(type_).second)
        throw std::logic_error(std::string("provider ") + name + " depends on itself");
}

ProviderContainer::BuildGuard::~BuildGuard()
{
    container_.building_.erase(type_);
}

} // namespace korvane
