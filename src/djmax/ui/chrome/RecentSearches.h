#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace djmax::ui {

inline constexpr std::size_t RECENT_SEARCH_LIMIT = 10;

/// The recent searches after searching `query`: the trimmed text in front, every entry with
/// the same search key dropped, at most ten. A blank query changes nothing.
[[nodiscard]] std::vector<std::string> recentSearchesAfter(
    const std::vector<std::string>& recent, std::string_view query);

/// The stored form of the list: entries joined by line feeds.
[[nodiscard]] std::string joinRecentSearches(const std::vector<std::string>& recent);

/// Keeps the recent searches of one data space and writes them, one save at a time. Each save
/// starts from the list the previous save wrote, not from what was last published, so two quick
/// searches both stay. Thread-safe; `save` and `clear` block on the write and belong on a worker.
class RecentSearchLog {
public:
    using Writer = std::function<void(std::string_view stored)>;

    explicit RecentSearchLog(Writer writer);

    /// The list the preferences published. Ignored while a save of ours is on its way, since a
    /// publication can trail the write that follows it.
    void published(std::vector<std::string> recent);

    /// Saves `query` in front; nothing for a blank one.
    void save(std::string_view query);
    void clear();

    [[nodiscard]] std::vector<std::string> current() const;

private:
    void write(std::vector<std::string> next);

    Writer writer_;
    mutable std::mutex stateMutex_;
    std::mutex writeMutex_;
    std::vector<std::string> recent_;
    int pending_ = 0;
};

} // namespace djmax::ui
