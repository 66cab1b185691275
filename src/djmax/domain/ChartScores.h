#pragma once

#include "core/record/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace djmax {

/// Chart key to score, in insertion order; equality and hash ignore the order. The keys live in
/// a table that points with the same keys share: a long history holds each chart key once, and a
/// point read with the keys of the one read before it costs its scores alone.
class ChartScores {
public:
    using Entry = std::pair<std::string, double>;

    /// Iterates the entries in order as (key, score) pairs; a key stays valid while the scores live.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = std::pair<const std::string&, double>;

        struct Arrow {
            reference entry;
            [[nodiscard]] const reference* operator->() const { return &entry; }
        };
        using pointer = Arrow;

        Iterator() = default;
        [[nodiscard]] reference operator*() const { return { key_->first, *score_ }; }
        [[nodiscard]] Arrow operator->() const { return Arrow { **this }; }
        Iterator& operator++()
        {
            ++key_;
            ++score_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        [[nodiscard]] bool operator==(const Iterator& other) const { return score_ == other.score_; }

    private:
        friend class ChartScores;
        using KeyEntry = std::pair<std::string, std::uint32_t>;
        Iterator(const KeyEntry* key, const double* score)
            : key_(key)
            , score_(score)
        {
        }
        const KeyEntry* key_ = nullptr;
        const double* score_ = nullptr;
    };
    using const_iterator = Iterator;

    ChartScores() = default;
    ChartScores(std::initializer_list<Entry> entries);

    /// `scores[i]` for `keys[i]`, as insertOrAssign would add them one by one (a repeated key keeps
    /// its first place and takes its last score); both spans have the same size. The key table of
    /// the previous call on this thread is shared when the keys are the same, in the same order.
    [[nodiscard]] static ChartScores fromSequence(
        std::span<const std::string_view> keys, std::span<const double> scores);

    /// Adds the key at the end, or replaces the score of a key already present in its place.
    void insertOrAssign(std::string key, double score);
    /// Makes room for `count` entries.
    void reserve(std::size_t count);

    [[nodiscard]] const double* find(std::string_view key) const;
    [[nodiscard]] bool contains(std::string_view key) const { return find(key) != nullptr; }
    [[nodiscard]] std::size_t size() const { return scores_.size(); }
    [[nodiscard]] bool empty() const { return scores_.empty(); }
    [[nodiscard]] Iterator begin() const;
    [[nodiscard]] Iterator end() const;

    /// Same keys with the same scores by bit pattern, whatever the order.
    [[nodiscard]] friend bool operator==(const ChartScores& a, const ChartScores& b) { return a.equals(b); }
    /// Order-independent, like the equality.
    [[nodiscard]] std::int32_t hashCode() const;
    /// "{key=score, …}" in order.
    [[nodiscard]] std::string toString() const;

private:
    /// Key to its position among the scores; positions follow the insertion order.
    using Keys = core::OrderedMap<std::string, std::uint32_t>;

    [[nodiscard]] bool equals(const ChartScores& other) const;
    /// The key table, made this object's own to change: a table offered to later reads, or held by
    /// a copy too, is copied first.
    Keys& ownKeys();

    std::shared_ptr<Keys> keys_;
    std::vector<double> scores_;
    /// The table was built here by adding keys and was never offered for sharing by reading.
    bool keysMine_ = false;
};

} // namespace djmax
