#include "account/inbox/InboxRows.h"

#include "core/json/Value.h"

#include <algorithm>
#include <cassert>

namespace account::inbox {

namespace {

constexpr std::size_t LINEAR_LIMIT = 16;

} // namespace

bool sameRow(const core::json::Value& a, const core::json::Value& b)
{
    return &a == &b || a.toText() == b.toText();
}

std::size_t InboxRows::Table::positionOf(const InboxId& id) const
{
    if (buckets.empty()) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].id == id) {
                return i;
            }
        }
        return NONE;
    }
    const std::size_t mask = buckets.size() - 1;
    for (std::size_t slot = hashOf(id) & mask; buckets[slot] != 0; slot = (slot + 1) & mask) {
        if (entries[buckets[slot] - 1].id == id) {
            return buckets[slot] - 1;
        }
    }
    return NONE;
}

void InboxRows::Table::add(const InboxId& id, InboxRow row)
{
    entries.push_back({ id, std::move(row) });
    if (buckets.empty()) {
        if (entries.size() > LINEAR_LIMIT) {
            rebuild(entries.size() * 4);
        }
        return;
    }
    if (entries.size() * 2 > buckets.size()) {
        rebuild(entries.size() * 4);
        return;
    }
    const std::size_t mask = buckets.size() - 1;
    std::size_t slot = hashOf(id) & mask;
    while (buckets[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    buckets[slot] = static_cast<std::uint32_t>(entries.size());
}

void InboxRows::Table::rebuild(std::size_t minSlots)
{
    std::size_t capacity = 64;
    while (capacity < minSlots) {
        capacity *= 2;
    }
    buckets.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t slot = hashOf(entries[i].id) & mask;
        while (buckets[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        buckets[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

InboxRows::Table& InboxRows::ownTable()
{
    if (!table_) {
        table_ = std::make_shared<Table>();
    } else if (table_.use_count() > 1) {
        table_ = std::make_shared<Table>(*table_);
    }
    for (auto& [position, entry] : replaced_) {
        table_->entries[position].row = std::move(entry.row);
    }
    for (Entry& entry : added_) {
        table_->add(entry.id, std::move(entry.row));
    }
    replaced_.clear();
    added_.clear();
    return *table_;
}

InboxRows::Entry* InboxRows::changed(const InboxId& id)
{
    return const_cast<Entry*>(std::as_const(*this).changed(id));
}

const InboxRows::Entry* InboxRows::changed(const InboxId& id) const
{
    for (const auto& [position, entry] : replaced_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    for (const Entry& entry : added_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

const InboxRow* InboxRows::find(const InboxId& id) const
{
    if (const Entry* entry = changed(id)) {
        return &entry->row;
    }
    if (!table_) {
        return nullptr;
    }
    const std::size_t position = table_->positionOf(id);
    return position == NONE ? nullptr : &table_->entries[position].row;
}

std::size_t InboxRows::size() const
{
    return (table_ ? table_->entries.size() : 0) + added_.size();
}

void InboxRows::reserve(std::size_t count)
{
    Table& table = ownTable();
    table.entries.reserve(count);
    if (count > LINEAR_LIMIT && count * 2 > table.buckets.size()) {
        table.rebuild(count * 2);
    }
}

void InboxRows::put(const InboxId& id, InboxRow row)
{
    assert(row != nullptr);
    if (!table_ || table_.use_count() == 1) {
        Table& table = ownTable();
        const std::size_t position = table.positionOf(id);
        if (position != NONE) {
            table.entries[position].row = std::move(row);
        } else {
            table.add(id, std::move(row));
        }
        return;
    }
    if (Entry* entry = changed(id)) {
        entry->row = std::move(row);
        return;
    }
    const std::size_t position = table_->positionOf(id);
    if (position != NONE) {
        const auto at = std::lower_bound(replaced_.begin(), replaced_.end(), position,
            [](const std::pair<std::size_t, Entry>& change, std::size_t p) { return change.first < p; });
        replaced_.insert(at, { position, Entry { id, std::move(row) } });
    } else {
        added_.push_back({ id, std::move(row) });
    }
    if (replaced_.size() + added_.size() > MAX_CHANGES) {
        ownTable();
    }
}

InboxRows::const_iterator::const_iterator(const InboxRows* rows, std::size_t at)
    : rows_(rows)
    , at_(at)
{
    settle();
}

void InboxRows::const_iterator::settle()
{
    const std::size_t tableSize = rows_->table_ ? rows_->table_->entries.size() : 0;
    if (at_ < tableSize) {
        const auto& replaced = rows_->replaced_;
        current_ = replacement_ < replaced.size() && replaced[replacement_].first == at_
            ? &replaced[replacement_].second
            : &rows_->table_->entries[at_];
    } else if (at_ < tableSize + rows_->added_.size()) {
        current_ = &rows_->added_[at_ - tableSize];
    } else {
        current_ = nullptr;
    }
}

InboxRows::const_iterator& InboxRows::const_iterator::operator++()
{
    const auto& replaced = rows_->replaced_;
    if (replacement_ < replaced.size() && current_ == &replaced[replacement_].second) {
        ++replacement_;
    }
    ++at_;
    settle();
    return *this;
}

bool operator==(const InboxRows& a, const InboxRows& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (const InboxRows::Entry& entry : a) {
        const InboxRow* other = b.find(entry.id);
        if (other == nullptr || !(entry.row == *other || sameRow(*entry.row, **other))) {
            return false;
        }
    }
    return true;
}

} // namespace account::inbox
