/*
 * Keeps listeners by id together with an index by key position. notify calls the listeners of one
 * position and notifyAll calls every listener, both through a copy of the ids.
 */
#include "state/layer_key_listeners.h"

namespace korvane {

LayerKeyListeners::Id LayerKeyListeners::add(const KeyPosition& position, std::function<void()> listener)
{
    // Ids only increase, so a stale id passed to remove finds nothing instead of hitting a newer
    // listener.
    const Id id = nextId_++;
    entries_.emplace(id, Entry{position, std::move(listener)});
    byPosition_[position].push_back(id);
    return id;
}

void LayerKeyListeners::remove(Id id)
{
    auto found = entries_.find(id);
    if (found == entries_.end())
        return;
    auto ids = byPosition_.find(found->second.position);
    std::erase(ids->second, id);
    if (ids->second.empty())
        byPosition_.erase(ids);
    entries_.erase(found);
}

void LayerKeyListeners::notify(const KeyPosition& position) const
{
    if (auto found = byPosition_.find(position); found != byPosition_.end())
        call(found->second);
}

void LayerKeyListeners::notifyAll() const
{
    std::vector<Id> ids;
    ids.reserve(entries_.size());
    for (const auto& [id, entry] : entries_)
        ids.push_back(id);
    call(ids);
}

void LayerKeyListeners::call(const std::vector<Id>& ids) const
{
    const std::vector<Id> snapshot = ids;
    for (Id id : snapshot) {
        auto found = entries_.find(id);
        if (found == entries_.end())
            continue;
        // The function is copied before the call, so it stays valid if the listener removes its
        // own entry.
        auto listener = found->second.listener;
        listener();
    }
}

} // namespace korvane
