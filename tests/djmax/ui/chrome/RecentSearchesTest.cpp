/*
 * Checks the recent searches, first as a plain list rule and then as a log that writes each change
 * through a callback. recentSearchesAfter gives the list after one more query; RecentSearchLog
 * applies it to its current list, hands the joined text to the writer and takes in lists published
 * from outside. The later tests cover overlapping saves and a publication that arrives in the
 * middle of a write, where no search may be lost.
 */
#include "djmax/ui/chrome/RecentSearches.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace djmax::ui {
namespace {

using testing::ElementsAre;

// before and after are ordered newest first.
struct SaveCase {
    const char* name;
    std::vector<std::string> before;
    const char* query;
    std::vector<std::string> after;
};

class RecentSearchCases : public testing::TestWithParam<SaveCase> { };

TEST_P(RecentSearchCases, NewestFirstOncePerSearchKey)
{
    EXPECT_EQ(recentSearchesAfter(GetParam().before, GetParam().query), GetParam().after);
}

// Two queries are the same search when their keys match: "Blue-Whale" and "blue whale" do, and the
// new spelling takes the front. Text of punctuation alone has an empty key, so "..." also removes
// "!!" and "?". The list holds ten, so the eleventh pushes out "10".
INSTANTIATE_TEST_SUITE_P(Saves, RecentSearchCases,
    testing::Values(SaveCase { "Trimmed", { "a" }, "  Blue Whale ", { "Blue Whale", "a" } },
        SaveCase { "SameKeyReplaced", { "x", "Blue-Whale", "y" }, "blue whale", { "blue whale", "x", "y" } },
        SaveCase { "BlankChangesNothing", { "x" }, "   ", { "x" } },
        SaveCase { "PunctuationDropsOtherKeyless", { "x", "!!", "?" }, "...", { "...", "x" } },
        SaveCase { "EleventhDropsTheOldest", { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" }, "new",
            { "new", "1", "2", "3", "4", "5", "6", "7", "8", "9" } }),
    [](const testing::TestParamInfo<SaveCase>& param) { return std::string(param.param.name); });

TEST(RecentSearchLogTest, WritesTheJoinedListAndClears)
{
    std::vector<std::string> stored;
    RecentSearchLog log([&](std::string_view text) { stored.emplace_back(text); });
    // A published list becomes the base for the next save but is not written back, so no entry for
    // "old" alone appears in stored.
    log.published({ "old" });
    log.save(" first ");
    log.save("second");
    // A blank query writes nothing, and clear writes an empty text, so the four calls leave three
    // writes.
    log.save("  ");
    log.clear();
    EXPECT_THAT(stored, ElementsAre("first\nold", "second\nfirst\nold", ""));
    EXPECT_TRUE(log.current().empty());
}

TEST(RecentSearchLogTest, QuickSearchesNeverLoseOne)
{
    // The writer is slow and the repository republishes only later: each save must still start
    // from what the save before it wrote.
    std::mutex mutex;
    std::vector<std::string> stored;
    RecentSearchLog log([&](std::string_view text) {
        // The sleep comes before the lock, so nothing in the writer itself keeps overlapping saves
        // apart; that is left to the log.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::lock_guard lock(mutex);
        stored.emplace_back(text);
    });
    std::vector<std::thread> searches;
    for (const char* query : { "alpha", "beta", "gamma", "delta" }) {
        // query is captured by value because the loop variable changes while the threads run. log
        // may be taken by reference since every thread is joined before it goes.
        searches.emplace_back([&log, query] { log.save(query); });
    }
    for (std::thread& search : searches) {
        search.join();
    }
    ASSERT_EQ(stored.size(), 4U);
    const std::vector<std::string> last = log.current();
    EXPECT_EQ(last.size(), 4U);
    // The text written last must be the full current list. If writes could finish out of order, an
    // older and shorter list would stay stored.
    EXPECT_EQ(joinRecentSearches(last), stored.back());
    // The threads may save in any order, so only the set of searches is fixed.
    EXPECT_THAT(last, testing::UnorderedElementsAre("alpha", "beta", "gamma", "delta"));
}

TEST(RecentSearchLogTest, PublicationDuringAWriteDoesNotRollBack)
{
    // The writer needs the log it belongs to, so the pointer is set after construction and before
    // the first save. The callback runs inside save on the same thread, so save must not hold a
    // plain mutex there that published also takes.
    RecentSearchLog* self = nullptr;
    RecentSearchLog log([&](std::string_view) {
        // The preferences of an earlier save arrive while this one is being written.
        self->published({ "stale" });
    });
    self = &log;
    log.published({ "older" });
    log.save("newest");
    EXPECT_THAT(log.current(), ElementsAre("newest", "older"));
    // With no write under way a published list replaces the current one, including entries added
    // elsewhere.
    log.published({ "newest", "older", "from elsewhere" });
    EXPECT_THAT(log.current(), ElementsAre("newest", "older", "from elsewhere"));
}

} // namespace
} // namespace djmax::ui
