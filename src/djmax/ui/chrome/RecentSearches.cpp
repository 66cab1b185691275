/*
 * Builds the list of recent searches and hands its joined form to a writer. `save` and `clear`
 * hold `writeMutex_` for their whole run, while `stateMutex_` is taken only for short reads and
 * changes of `recent_` and `pending_`. `current` and `published` therefore never wait for the
 * writer. Where both locks are needed, `writeMutex_` comes first.
 */
#include "djmax/ui/chrome/RecentSearches.h"

#include "core/text/SearchKey.h"
#include "core/text/Whitespace.h"

#include <utility>

namespace djmax::ui {

std::vector<std::string> recentSearchesAfter(const std::vector<std::string>& recent, std::string_view query)
{
    if (core::text::isBlank(query)) {
        return recent;
    }
    const std::string key = core::text::searchKey(query);
    std::vector<std::string> next;
    next.reserve(RECENT_SEARCH_LIMIT);
    next.emplace_back(core::text::trim(query));
    for (const std::string& entry : recent) {
        // With ten old entries and a new query, the query and the first nine stay. If the query
        // matches one of the ten, the other nine all fit.
        if (next.size() == RECENT_SEARCH_LIMIT) {
            break;
        }
        if (core::text::searchKey(entry) != key) {
            next.push_back(entry);
        }
    }
    return next;
}

std::string joinRecentSearches(const std::vector<std::string>& recent)
{
    std::string stored;
    for (const std::string& entry : recent) {
        if (!stored.empty()) {
            stored += '\n';
        }
        stored += entry;
    }
    return stored;
}

RecentSearchLog::RecentSearchLog(Writer writer)
    : writer_(std::move(writer))
{
}

void RecentSearchLog::published(std::vector<std::string> recent)
{
    const std::lock_guard lock(stateMutex_);
    if (pending_ == 0) {
        recent_ = std::move(recent);
    }
}

void RecentSearchLog::save(std::string_view query)
{
    if (core::text::isBlank(query)) {
        return;
    }
    const std::string text(query);
    // Held from reading `recent_` until the write ends; otherwise two saves could start from the
    // same list and one search would be lost.
    const std::lock_guard writing(writeMutex_);
    std::vector<std::string> next;
    {
        const std::lock_guard lock(stateMutex_);
        next = recentSearchesAfter(recent_, text);
    }
    write(std::move(next));
}

void RecentSearchLog::clear()
{
    const std::lock_guard writing(writeMutex_);
    write({});
}

std::vector<std::string> RecentSearchLog::current() const
{
    const std::lock_guard lock(stateMutex_);
    return recent_;
}

void RecentSearchLog::write(std::vector<std::string> next)
{
    {
        const std::lock_guard lock(stateMutex_);
        recent_ = next;
        ++pending_;
    }
    // The destructor also runs when `writer_` throws. Without it `pending_` would stay above zero
    // and `published` would ignore every later list.
    const struct Settle {
        RecentSearchLog& log;
        ~Settle()
        {
            const std::lock_guard lock(log.stateMutex_);
            --log.pending_;
        }
    } settle { *this };
    writer_(joinRecentSearches(next));
}

} // namespace djmax::ui
