#include "account/inbox/InboxItems.h"

namespace account::inbox {

const std::string* InboxItems::find(std::string_view key) const
{
    const auto found = positions_.find(std::string(key));
    return found == positions_.end() ? nullptr : &entries_[found->second].second;
}

void InboxItems::put(std::string_view key, std::string text)
{
    const auto [found, added] = positions_.try_emplace(std::string(key), entries_.size());
    if (added) {
        textBytes_ += static_cast<std::int64_t>(text.size());
        entries_.emplace_back(std::string(key), std::move(text));
        return;
    }
    std::string& held = entries_[found->second].second;
    textBytes_ += static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(held.size());
    held = std::move(text);
}

bool InboxItems::remove(std::string_view key)
{
    const auto found = positions_.find(std::string(key));
    if (found == positions_.end()) {
        return false;
    }
    const std::size_t position = found->second;
    textBytes_ -= static_cast<std::int64_t>(entries_[position].second.size());
    positions_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < entries_.size(); ++i) {
        positions_[entries_[i].first] = i;
    }
    return true;
}

void InboxItems::clear()
{
    entries_.clear();
    positions_.clear();
    textBytes_ = 0;
}

} // namespace account::inbox
