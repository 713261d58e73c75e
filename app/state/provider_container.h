#pragma once

// Every piece of application state lives in one ProviderContainer, created once for the process.
//
//   ProviderOverrides overrides;
//   overrides.value<PreferenceStore>(std::make_shared<InMemoryPreferenceStore>());   // tests pass fakes
//   ProviderContainer container(std::move(overrides));
//
//   auto& layers = container.read<LayersEditor>();            // keep-alive: built on first read
//   QObject::connect(&layers, &LayersEditor::changed, cell, [&] { ... });
//   layers.edit(KeyPosition{0, 12}, behavior);                // commands call notifier methods
//
//   auto dirty = container.watch<EditStateIsDirty>();        // auto-disposed: lives while held
//   auto key = container.watch<LayerKeyBehavior>(KeyPosition{0, 12});   // family member by argument
//   QObject::connect(key.get(), &LayerKeyBehavior::changed, cell, &KeyCell::refresh);
//
// A provider is a class with `static constexpr const char* providerName` and a constructor taking
// (ProviderContainer&); an auto-disposed one also says `static constexpr bool autoDispose = true`, and a
// family member has `using Argument = ...;` and a constructor taking (ProviderContainer&, const Argument&).
// It reads what it depends on in its constructor, so dependencies always outlive their dependents.
// Values are immutable and replaced whole; a notifier is the only writer of its state. UI thread only.
// Handles from watch() must not outlive the container.

#include "state/provider_log.h"
#include "state/provider_overrides.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korvane {

class ProviderContainer {
public:
    explicit ProviderContainer(ProviderOverrides overrides = {});
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    // Keep-alive provider: built on first read, disposed with the container.
    template <class T>
    T& read()
    {
        static_assert(!isAutoDisposed<T>(), "an auto-disposed provider is watched, not read");
        const std::type_index type(typeid(T));
        if (auto found = keepAlive_.find(type); found != keepAlive_.end())
            return *static_cast<T*>(found->second.value.get());
        BuildGuard guard(*this, type, providerNameOf<T>());
        std::shared_ptr<T> built = overrides_.has(type) ? overrides_.build<T>(*this) : construct<T>();
        logProviderBuild(providerNameOf<T>(), built.get());
        keepAlive_.emplace(type, KeptAlive{built, providerNameOf<T>()});
        order_.push_back(type);
        return *built;
    }

    // Auto-disposed provider: one instance while any handle lives; the next watch builds afresh.
    template <class T>
    std::shared_ptr<T> watch()
    {
        static_assert(isAutoDisposed<T>(), "a keep-alive provider is read; an auto-disposed one says autoDispose");
        const std::type_index type(typeid(T));
        auto& slot = autoDisposed_[type];
        if (auto live = std::static_pointer_cast<T>(slot.lock()))
            return live;
        BuildGuard guard(*this, type, providerNameOf<T>());
        std::shared_ptr<T> built = overrides_.has(type) ? overrides_.build<T>(*this) : construct<T>();
        logProviderBuild(providerNameOf<T>(), built.get());
        auto handle = disposingHandle(std::move(built), providerNameOf<T>());
        autoDisposed_[type] = handle;
        return handle;
    }

    // Family member, keyed by the family's `Argument`, a small value record with operator< and toString.
    template <class T>
    std::shared_ptr<T> watch(const typename T::Argument& arg)
    {
        using Arg = typename T::Argument;
        auto& table = familyTable<T, Arg>();
        if (auto found = table.find(arg); found != table.end())
            if (auto live = found->second.lock())
                return live;
        const std::string name = std::string(providerNameOf<T>()) + "(" + toString(arg) + ")";
        auto handle = disposingHandle(std::make_shared<T>(*this, arg), name);
        logProviderBuild(name, handle.get());
        table[arg] = handle;
        return handle;
    }

private:
    template <class T>
    static constexpr bool isAutoDisposed()
    {
        if constexpr (requires { T::autoDispose; })
            return T::autoDispose;
        else
            return false;
    }

    template <class T, class Arg>
    std::map<Arg, std::weak_ptr<T>>& familyTable()
    {
        auto& slot = families_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<std::map<Arg, std::weak_ptr<T>>>();
        return *static_cast<std::map<Arg, std::weak_ptr<T>>*>(slot.get());
    }

    template <class T>
    std::shared_ptr<T> construct()
    {
        if constexpr (std::is_constructible_v<T, ProviderContainer&>)
            return std::make_shared<T>(*this);
        else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            return std::make_shared<T>();
        else
            throw std::logic_error(std::string(providerNameOf<T>()) + " has no value: pass it as an override");
    }

    // The handle shares ownership with the built value and logs the disposal when the last one drops.
    template <class T>
    static std::shared_ptr<T> disposingHandle(std::shared_ptr<T> built, std::string name)
    {
        T* raw = built.get();
        return std::shared_ptr<T>(raw, [owner = std::move(built), name = std::move(name)](T* value) mutable {
            logProviderDispose(name, value);
            owner.reset();
        });
    }

    // Catches a provider that depends on itself, which would otherwise recurse without end.
    class BuildGuard {
    public:
        BuildGuard(ProviderContainer& container, std::type_index type, const char* name);
        ~BuildGuard();
        BuildGuard(const BuildGuard&) = delete;
        BuildGuard& operator=(const BuildGuard&) = delete;

    private:
        ProviderContainer& container_;
        std::type_index type_;
    };

    struct KeptAlive {
        std::shared_ptr<void> value;
        std::string name;
    };

    ProviderOverrides overrides_;
    std::unordered_map<std::type_index, KeptAlive> keepAlive_;
    std::vector<std::type_index> order_;
    std::unordered_map<std::type_index, std::weak_ptr<void>> autoDisposed_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> families_;
    std::unordered_set<std::type_index> building_;
};

} // namespace korvane
