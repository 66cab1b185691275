#pragma once

#include "account/inbox/InboxId.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace core::json {
class Value;
}

namespace account::inbox {

/// One message row as the sync state keeps it: the service's object without its body. Rows are
/// immutable and shared between the states that hold them, so a new state copies pointers.
using InboxRow = std::shared_ptr<const core::json::Value>;

/// The rows of the sync state by message id, in the order the ids first came. A state with tens
/// of thousands of rows is copied for every page the service sends, so a copy shares one table of
/// rows with the original and keeps only its own changes since (at most a few hundred; then they
/// are folded into a table of its own). A map nobody shares changes its table in place. Equality
/// compares the rows' JSON text, whatever the order.
class InboxRows {
public:
    struct Entry {
        InboxId id;
        InboxRow row;
    };

    /// Walks the shared table's entries (with this map's replacements) and then the ids added.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const_iterator() = default;
        reference operator*() const { return *current_; }
        pointer operator->() const { return current_; }
        const_iterator& operator++();
        [[nodiscard]] friend bool operator==(const const_iterator& a, const const_iterator& b)
        {
            return a.rows_ == b.rows_ && a.at_ == b.at_;
        }

    private:
        friend class InboxRows;
        const_iterator(const InboxRows* rows, std::size_t at);
        void settle();

        const InboxRows* rows_ = nullptr;
        // Position over the table, then over the added ids.
        std::size_t at_ = 0;
        std::size_t replacement_ = 0;
        const Entry* current_ = nullptr;
    };

    /// Adds the id at the end, or replaces its row where it stands. `row` must not be null.
    void put(const InboxId& id, InboxRow row);
    /// The row of `id`, or null.
    [[nodiscard]] const InboxRow* find(const InboxId& id) const;
    [[nodiscard]] bool contains(const InboxId& id) const { return find(id) != nullptr; }

    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] const_iterator begin() const { return const_iterator(this, 0); }
    [[nodiscard]] const_iterator end() const { return const_iterator(this, size()); }
    /// Makes room for `count` entries in a table of its own.
    void reserve(std::size_t count);

    friend bool operator==(const InboxRows& a, const InboxRows& b);

private:
    struct Table {
        std::vector<Entry> entries;
        // Entry position + 1 per slot, 0 when free; a power-of-two size at most half full.
        std::vector<std::uint32_t> buckets;

        [[nodiscard]] std::size_t positionOf(const InboxId& id) const;
        void add(const InboxId& id, InboxRow row);
        void rebuild(std::size_t minSlots);
    };
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    static constexpr std::size_t MAX_CHANGES = 256;

    /// The table, made this map's own (its changes folded in) when another map shares it.
    Table& ownTable();
    [[nodiscard]] Entry* changed(const InboxId& id);
    [[nodiscard]] const Entry* changed(const InboxId& id) const;

    std::shared_ptr<Table> table_;
    // Changes since the table was shared: replaced table entries by position, in position order,
    // and ids added after it, in order.
    std::vector<std::pair<std::size_t, Entry>> replaced_;
    std::vector<Entry> added_;
};

/// The same JSON text: members in order, numbers as written.
[[nodiscard]] bool sameRow(const core::json::Value& a, const core::json::Value& b);

} // namespace account::inbox
