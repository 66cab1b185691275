#pragma once

#include "core/record/DoubleBits.h"
#include "core/record/SeededHash.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

/// A map that keeps its keys in insertion order (documents keep their member order) and
/// compares by content, whatever the order. Small maps are searched linearly; larger ones
/// get an open-addressing index of entry positions (one allocation, no copies of the keys),
/// which keeps decoding thousands of chart keys cheap.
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
        if (slots_.empty()) {
            if (Value* existing = findMutable(key)) {
                *existing = std::move(value);
                return;
            }
            entries_.emplace_back(std::move(key), std::move(value));
            if (entries_.size() > kLinearLimit) {
                rebuildIndex(entries_.size() * 4);
            }
            return;
        }
        if ((entries_.size() + 1) * 2 > slots_.size()) {
            rebuildIndex((entries_.size() + 1) * 4);
        }
        // One probe finds the key or the free slot it takes: the key is hashed once.
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t position = slots_[slot];
            if (position == 0) {
                entries_.emplace_back(std::move(key), std::move(value));
                slots_[slot] = static_cast<std::uint32_t>(entries_.size());
                return;
            }
            if (entries_[position - 1].first == key) {
                entries_[position - 1].second = std::move(value);
                return;
            }
        }
    }

    template <class K> [[nodiscard]] const Value* find(const K& key) const
    {
        if (!slots_.empty()) {
            const std::size_t mask = slots_.size() - 1;
            for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
                const std::uint32_t position = slots_[slot];
                if (position == 0) {
                    return nullptr;
                }
                if (entries_[position - 1].first == key) {
                    return &entries_[position - 1].second;
                }
            }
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
    /// Makes room for `count` entries, index included, so that filling the map never rebuilds it.
    void reserve(std::size_t count)
    {
        entries_.reserve(count);
        if (count > kLinearLimit && count * 2 > slots_.size()) {
            rebuildIndex(count * 2);
        }
    }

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

    // Keys often come from outside (backup documents), so the index uses the keyed hash: with a
    // fixed hash, chosen keys could all share one slot and make filling the map quadratic.
    template <class K> [[nodiscard]] static std::size_t hashOf(const K& key)
    {
        if constexpr (std::is_same_v<Key, std::string>) {
            return static_cast<std::size_t>(seededHash(std::string_view(key)));
        } else {
            static_assert(std::is_integral_v<Key>, "keys are texts or integers");
            const Key value = key;
            return static_cast<std::size_t>(
                seededHash(std::string_view(reinterpret_cast<const char*>(&value), sizeof value)));
        }
    }

    void place(std::size_t position)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = hashOf(entries_[position].first) & mask;
        while (slots_[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = static_cast<std::uint32_t>(position + 1);
    }

    /// Gives the index at least `minSlots` slots and places the present entries.
    void rebuildIndex(std::size_t minSlots)
    {
        std::size_t capacity = 64;
        while (capacity < minSlots) {
            capacity *= 2;
        }
        slots_.assign(capacity, 0);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            place(i);
        }
    }

    Value* findMutable(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    std::vector<Entry> entries_;
    /// Entry position + 1 per slot, 0 for an empty slot; a power-of-two size at most half full.
    std::vector<std::uint32_t> slots_;
};

} // namespace core
