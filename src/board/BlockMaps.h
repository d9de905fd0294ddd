#pragma once

#include "src/board/MapBlocks.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tw {

// Keyed lists that remember insertion order: the board walks groups and blocks in the order
// they were built, and the aids depend on that order.
template <typename Key, typename Value>
class OrderedMap {
public:
    Value* Find(const Key& key)
    {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const Value* Find(const Key& key) const
    {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // False (and nothing changes) when the key is already there.
    bool Add(const Key& key, Value value)
    {
        if (index_.count(key)) {
            return false;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    Value& GetOrAdd(const Key& key)
    {
        if (auto* v = Find(key)) {
            return *v;
        }
        Add(key, Value{});
        return entries_.back().second;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<Key, Value>> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

using BlockMap = OrderedMap<std::string, std::shared_ptr<MapBlocks>>;
// One built layer: group number → its blocks.
using LayerMap = OrderedMap<int, BlockMap>;

} // namespace tw
