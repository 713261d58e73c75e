#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/hash_combine.h"

namespace korvane {

// An immutable map that keeps the insertion order of its entries (the order of the JSON
// object it was read from). It has no mutating members: a change builds a new map.
// Equality and hash are by content, independent of the order.
template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
        : OrderedMap(std::vector<Entry>(entries))
    {
    }

    // A repeated key keeps the position of its first entry and the value of its last one,
    // as assigning to a map entry does.
    explicit OrderedMap(std::vector<Entry> entries)
        : entries_(std::move(entries))
    {
        buildIndex();
        if (removeDuplicates())
            buildIndex();
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::span<const Entry> entries() const { return entries_; }

    std::vector<K> keys() const
    {
        std::vector<K> result;
        result.reserve(entries_.size());
        for (const auto& entry : entries_)
            result.push_back(entry.first);
        return result;
    }

    // Null when the key is absent.
    const V* find(const K& key) const
    {
        auto it = std::lower_bound(byKey_.begin(), byKey_.end(), key,
            [this](std::size_t index, const K& k) { return entries_[index].first < k; });
        if (it == byKey_.end() || entries_[*it].first != key)
            return nullptr;
        return &entries_[*it].second;
    }

    bool contains(const K& key) const { return find(key) != nullptr; }

    const V& at(const K& key) const
    {
        if (const V* value = find(key))
            return *value;
        throw std::out_of_range("key not in map");
    }

    bool operator==(const OrderedMap& other) const
    {
        if (this == &other)
            return true;
        if (entries_.size() != other.entries_.size())
            return false;
        for (std::size_t i = 0; i < byKey_.size(); ++i) {
            const Entry& mine = entries_[byKey_[i]];
            const Entry& theirs = other.entries_[other.byKey_[i]];
            if (mine.first != theirs.first || !(mine.second == theirs.second))
                return false;
        }
        return true;
    }

    // Order-independent, consistent with the equality above.
    std::size_t hash() const
    {
        std::size_t sum = 0;
        for (const auto& entry : entries_) {
            std::size_t h = std::hash<K>{}(entry.first);
            hashCombine(h, std::hash<V>{}(entry.second));
            sum += h;
        }
        std::size_t seed = entries_.size();
        hashCombine(seed, sum);
        return seed;
    }

private:
    void buildIndex()
    {
        byKey_.resize(entries_.size());
        std::iota(byKey_.begin(), byKey_.end(), std::size_t{0});
        std::stable_sort(byKey_.begin(), byKey_.end(),
            [this](std::size_t a, std::size_t b) { return entries_[a].first < entries_[b].first; });
    }

    bool removeDuplicates()
    {
        std::vector<bool> dropped(entries_.size(), false);
        bool any = false;
        for (std::size_t i = 0; i < byKey_.size();) {
            std::size_t j = i + 1;
            while (j < byKey_.size() && entries_[byKey_[j]].first == entries_[byKey_[i]].first)
                ++j;
            if (j - i > 1) {
                any = true;
                entries_[byKey_[i]].second = std::move(entries_[byKey_[j - 1]].second);
                for (std::size_t k = i + 1; k < j; ++k)
                    dropped[byKey_[k]] = true;
            }
            i = j;
        }
        if (!any)
            return false;
        std::vector<Entry> kept;
        kept.reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!dropped[i])
                kept.push_back(std::move(entries_[i]));
        entries_ = std::move(kept);
        return true;
    }

    std::vector<Entry> entries_;
    std::vector<std::size_t> byKey_; // positions in entries_, sorted by key
};

} // namespace korvane
