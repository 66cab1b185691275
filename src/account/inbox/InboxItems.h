#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace account::inbox {

/// One owner's inbox items in memory: the sync state under "index" and one stored message per
/// message id, each a UTF-8 text, keys in the order they were first written.
class InboxItems {
public:
    using Entry = std::pair<std::string, std::string>;

    /// The text under `key`, or null.
    [[nodiscard]] const std::string* find(std::string_view key) const;
    /// Stores `text` under `key`: in place when the key is there, else at the end.
    void put(std::string_view key, std::string text);
    /// Removes `key`; false when it was not there.
    bool remove(std::string_view key);
    void clear();

    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    /// The bytes of every text, keys not counted.
    [[nodiscard]] std::int64_t textBytes() const { return textBytes_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> positions_;
    std::int64_t textBytes_ = 0;
};

} // namespace account::inbox
