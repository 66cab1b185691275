/*
 * Covers the stored history: its JSON document, the identity of an entry, and the rules for adding
 * and merging. Loading returns the entries it could read together with a flag that tells whether
 * anything was lost, so a damaged document does not throw. Encoding, decoding, adding and merging
 * each keep at most a hundred entries from the front of the list. The order of the list therefore
 * decides what is dropped.
 */
#include "fixtures/osu/OsuPrinting.h"
#include "osu/engine/HistoryEntry.h"
#include "osu/engine/HistoryJson.h"

#include <gtest/gtest.h>

#include <limits>

namespace osu::engine {
namespace {

// The source text is made from the time, so entries with different times also differ in source.
// Tests that expect such entries to count as the same analysis rely on neither field deciding
// that.
HistoryEntry entry(std::int64_t savedAt, std::string title, double rate = 1.0)
{
    HistoryEntry made;
    made.savedAt = savedAt;
    made.source = "bid " + std::to_string(savedAt);
    made.options.speedRate = rate;
    made.result.meta.title = std::move(title);
    made.result.star = 3.5;
    return made;
}

// The index serves as both time and title, so a test can tell from the time which position an
// entry had.
std::vector<HistoryEntry> distinct(std::size_t count)
{
    std::vector<HistoryEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(entry(static_cast<std::int64_t>(i), "map " + std::to_string(i)));
    }
    return entries;
}

TEST(HistoryJsonTest, ReadsEmptyDocumentsAsAnEmptyHistory)
{
    for (const char* text : { "", "   \n", "{}", R"({"entries":[]})", R"({"entries":null})" }) {
        // Blank text and a null list count as a complete, empty history, not as damage.
        const HistoryLoad load = decodeHistory(text);
        EXPECT_TRUE(load.entries.empty()) << text;
        EXPECT_TRUE(load.complete) << text;
    }
    EXPECT_EQ(encodeHistory({}), "{}");
}

TEST(HistoryJsonTest, RoundTripsEntriesAndKeepsTheFirstHundred)
{
    const std::vector<HistoryEntry> stored = distinct(150);
    const std::string text = encodeHistory(stored);
    // The options are written as an empty object and default members of the result are left out,
    // so the start of the text is short and predictable.
    EXPECT_TRUE(text.starts_with(
        R"({"entries":[{"savedAt":0,"source":"bid 0","options":{},"result":{"meta":{"title":"map 0"},"star":3.5}})"))
        << text.substr(0, 200);
    EXPECT_EQ(decodeHistory(text).entries, std::vector<HistoryEntry>(stored.begin(), stored.begin() + 100));

    // A longer document from elsewhere is cut to its first hundred too.
    std::string longer = R"({"entries":[)";
    for (std::size_t i = 0; i < 150; ++i) {
        longer.append(i == 0 ? "" : ",").append(R"({"savedAt":)").append(std::to_string(i));
        // These entries differ only in their time, yet a hundred of them load: decoding cuts the
        // list but does not merge repeated analyses. The cut does not clear the complete flag
        // either.
        longer.append(R"(,"source":"s","options":{},"result":{}})");
    }
    longer += "]}";
    const HistoryLoad load = decodeHistory(longer);
    ASSERT_EQ(load.entries.size(), 100u);
    EXPECT_EQ(load.entries.back().savedAt, 99);
    EXPECT_TRUE(load.complete);
}

TEST(HistoryJsonTest, IgnoresUnknownKeysAndTheVersion)
{
    const HistoryLoad load = decodeHistory(
        R"({"version":7,"other":[1],"entries":[{"savedAt":5,"source":"a","options":{"x":1},"result":{"y":2},"z":3}]})");
    ASSERT_EQ(load.entries.size(), 1u);
    EXPECT_TRUE(load.complete);
    EXPECT_EQ(load.entries[0].savedAt, 5);
}

TEST(HistoryJsonTest, SkipsABadEntryAndLoadsTheRest)
{
    // The second entry lacks its source, the third has a text for a level, and the fourth is a
    // number. Each is skipped alone, leaving "a" and "d", and the flag turns false to report the
    // loss.
    const HistoryLoad load = decodeHistory(R"({"entries":[{"savedAt":1,"source":"a","options":{},"result":{}},)"
                                           R"({"savedAt":2,"options":{},"result":{}},)"
                                           R"({"savedAt":3,"source":"c","options":{},"result":{"level":"x"}},)"
                                           R"(7,)"
                                           R"({"savedAt":4,"source":"d","options":{},"result":{}}]})");
    ASSERT_EQ(load.entries.size(), 2u);
    EXPECT_EQ(load.entries[0].source, "a");
    EXPECT_EQ(load.entries[1].source, "d");
    EXPECT_FALSE(load.complete);
}

TEST(HistoryJsonTest, TellsADocumentItCannotRead)
{
    // Here the document as a whole is unusable, so nothing loads. Text after a valid document
    // spoils it as well, even though the list before it is well formed.
    for (const char* text : { "{", "[]", R"({"entries":{}})", "\"text\"", "{\"entries\":[]} trailing" }) {
        const HistoryLoad load = decodeHistory(text);
        EXPECT_TRUE(load.entries.empty()) << text;
        EXPECT_FALSE(load.complete) << text;
    }
}

TEST(HistoryJsonTest, StoresAResultHoldingNaN)
{
    HistoryEntry odd = entry(1, "nan");
    odd.result.star = std::numeric_limits<double>::quiet_NaN();
    odd.result.graph = DifficultyGraph { { 1, std::numeric_limits<double>::quiet_NaN() }, 0, 1, 5 };
    // The encoder writes the NaN sample as null, and the history reader turns it into 0, so one
    // odd number does not cost the user the entry.
    const HistoryLoad load = decodeHistory(encodeHistory({ odd }));
    ASSERT_EQ(load.entries.size(), 1u);
    EXPECT_TRUE(load.complete);
    EXPECT_FALSE(load.entries[0].result.star);
    EXPECT_EQ(load.entries[0].result.graph->values, (std::vector<double> { 1, 0 }));
}

TEST(HistoryEntryTest, EqualEntriesHashAlikeAndEachKeyFieldTellsThemApart)
{
    const HistoryEntry a = entry(7, "map");
    HistoryEntry same = entry(7, "map");
    EXPECT_EQ(a, same);
    EXPECT_EQ(a.hashCode(), same.hashCode());
    // The result takes part in equality. Nothing is asserted about the hash here, because unequal
    // entries are allowed to share one.
    same.result.star = 4.0;
    EXPECT_NE(a, same);
    HistoryEntry later = a;
    later.savedAt = 8;
    HistoryEntry elsewhere = a;
    elsewhere.source = "map.osu";
    for (const HistoryEntry& other : { later, elsewhere, entry(7, "map", 1.5) }) {
        EXPECT_NE(a, other);
        EXPECT_NE(a.hashCode(), other.hashCode()) << other.toString();
    }
}

TEST(HistoryListTest, KeepsOneEntryPerAnalysisNewestFirst)
{
    const std::vector<HistoryEntry> first = withNewEntry(entry(1, "a"), {});
    // The same title and options replace the older entry, although time and source differ. A
    // different rate makes a separate analysis, so both are kept below.
    const std::vector<HistoryEntry> again = withNewEntry(entry(2, "a"), first);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].savedAt, 2);
    const std::vector<HistoryEntry> faster = withNewEntry(entry(3, "a", 1.5), again);
    ASSERT_EQ(faster.size(), 2u);
    EXPECT_EQ(faster[0].savedAt, 3);

    // The list is full with times 0 to 99. The new entry goes to the front and pushes out the last
    // one, 99, which leaves 98 at the back.
    const std::vector<HistoryEntry> full = distinct(100);
    const std::vector<HistoryEntry> more = withNewEntry(entry(500, "new"), full);
    ASSERT_EQ(more.size(), 100u);
    EXPECT_EQ(more.front().savedAt, 500);
    EXPECT_EQ(more.back().savedAt, 98);
}

TEST(HistoryListTest, MergesTheStoredHistoryBehindTheLiveOne)
{
    const std::vector<HistoryEntry> live { entry(10, "a"), entry(11, "b") };
    // The stored "b" repeats a live analysis and is dropped in favour of the live one at time 11.
    // "c" therefore comes third, and the first 97 generated maps fill the list up to a hundred.
    std::vector<HistoryEntry> stored { entry(1, "b"), entry(2, "c") };
    for (HistoryEntry& more : distinct(120)) {
        stored.push_back(more);
    }
    const std::vector<HistoryEntry> merged = mergedHistory(live, stored);
    ASSERT_EQ(merged.size(), 100u);
    // The live entries keep their given order, 10 before 11: merging joins the lists without
    // sorting by time.
    EXPECT_EQ(merged[0].savedAt, 10);
    EXPECT_EQ(merged[1].savedAt, 11);
    EXPECT_EQ(merged[2].savedAt, 2);
}

} // namespace
} // namespace osu::engine
