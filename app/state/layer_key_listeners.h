#pragma once

#include "model/edit/key_position.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace korvane {

// Listeners of single keys of the layers editor. An edit calls only the listeners of the key it
// changed, so the cost of an edit does not grow with the number of key cells on screen.
class LayerKeyListeners {
public:
    using Id = std::uint64_t;

    Id add(const KeyPosition& position, std::function<void()> listener);
    void remove(Id id);
    void notify(const KeyPosition& position) const;
    void notifyAll() const;

private:
    struct Entry {
        KeyPosition position;
        std::function<void()> listener;
    };
    // A listener may stop watching (or start) while another runs: call only those still there.
    void call(const std::vector<Id>& ids) const;

    std::map<Id, Entry> entries_;
    std::map<KeyPosition, std::vector<Id>> byPosition_;
    Id nextId_ = 1;
};

} // namespace korvane
