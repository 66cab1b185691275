#pragma once

#include "djmax/domain/DoubleBits.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace djmax {

/// Hash and equality for text keys that also accept a string_view, so lookups do not allocate.
struct TextKeyHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view text) const noexcept
    {
        return std::hash<std::string_view>{}(text);
    }
};

/// A map that keeps its keys in insertion order (documents keep their member order) and
/// compares by content, whatever the order. Small maps are searched linearly; larger ones
/// get a hash index.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries) {
            insertOrAssign(entry.first, entry.second);
        }
    }

    /// Adds the key at the end, or replaces the value of a key already present in its place.
    void insertOrAssign(Key key, Value value)
    {
        if (Value* existing = findMutable(key)) {
            *existing = std::move(value);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
        if (!index_.empty()) {
            index_.emplace(entries_.back().first, entries_.size() - 1);
        } else if (entries_.size() > kLinearLimit) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                index_.emplace(entries_[i].first, i);
            }
        }
    }

    template <class K> [[nodiscard]] const Value* find(const K& key) const
    {
        if (!index_.empty()) {
            const auto found = index_.find(key);
            return found == index_.end() ? nullptr : &entries_[found->second].second;
        }
        for (const Entry& entry : entries_) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    template <class K> [[nodiscard]] bool contains(const K& key) const { return find(key) != nullptr; }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] const_iterator begin() const { return entries_.begin(); }
    [[nodiscard]] const_iterator end() const { return entries_.end(); }
    void reserve(std::size_t count) { entries_.reserve(count); }

    [[nodiscard]] friend bool operator==(const OrderedMap& a, const OrderedMap& b)
    {
        if (a.size() != b.size()) {
            return false;
        }
        for (const Entry& entry : a.entries_) {
            const Value* other = b.find(entry.first);
            if (other == nullptr || !sameValue(entry.second, *other)) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr std::size_t kLinearLimit = 16;

    using Index = std::conditional_t<std::is_same_v<Key, std::string>,
        std::unordered_map<std::string, std::size_t, TextKeyHash, std::equal_to<>>,
        std::unordered_map<Key, std::size_t>>;

    Value* findMutable(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    std::vector<Entry> entries_;
    Index index_;
};

} // namespace djmax
