/*
 * Checks the two comparisons made when fresh scores arrive. One counts the records that are new or
 * differ from the stored snapshots, matched by key mode and chart; the other fills in a shown
 * recommendation once a later play improves on it. Both are called with plain values and a fixed
 * clock, so the outcome depends on nothing but the arguments.
 */
#include "ArchivePlayer.h"

#include "djmax/data/RecordChanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace djmax::test {
namespace {

constexpr std::int64_t kShownAt = 1'750'000'000'000;
// One hour after the showing. This leaves kAfterShown well in the past, while kFarFuture lies 61
// seconds ahead, one second beyond the minute that is tolerated.
constexpr std::int64_t kNow = kShownAt + 3'600'000;
// ISO texts of kShownAt + 1 s, of kShownAt itself, and of kNow + 61 s.
constexpr const char* kAfterShown = "2025-06-15T15:06:41Z";
constexpr const char* kAtShown = "2025-06-15T15:06:40Z";
constexpr const char* kFarFuture = "2025-06-15T16:07:41Z";

TEST(CountChangedRecordsTest, CountsNewAndDifferingRecordsOverAllKeyModes)
{
    const Record kept = chart(1, "MX", 99.0, "2025-01-01T00:00:00Z");
    const std::vector<Snapshot> stored { archiveSnapshot(4, { kept, chart(2, "SC", 90.0) }) };
    // Same chart and score with only the time changed, to show that the whole record is compared
    // and not the score alone.
    Record retimed = kept;
    retimed.updatedAt = "2025-01-02T00:00:00Z";

    struct Case {
        const char* name;
        std::vector<Snapshot> fresh;
        std::int32_t changed;
    };
    // In the last case key mode 4 adds 0, as its one record is unchanged and the missing chart 2
    // is not counted. Key mode 6 was never stored, so both of its records count, although they are
    // the same chart, which gives 2.
    const std::vector<Case> cases {
        { "the same records", { archiveSnapshot(4, { kept, chart(2, "SC", 90.0) }) }, 0 },
        { "only an update time", { archiveSnapshot(4, { retimed, chart(2, "SC", 90.0) }) }, 1 },
        { "an improved and a new record", { archiveSnapshot(4, { kept, chart(2, "SC", 91.0), chart(3, "NM", 50.0) }) },
            2 },
        { "a key mode never stored", { archiveSnapshot(5, { kept, chart(2, "SC", 90.0) }) }, 2 },
        { "no records", { archiveSnapshot(4, {}) }, 0 },
        { "several key modes", { archiveSnapshot(4, { kept }), archiveSnapshot(6, { kept, retimed }) }, 2 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countChangedRecords(c.fresh, stored), c.changed) << c.name;
    }
}

TEST(CountChangedRecordsTest, ALaterStoredSnapshotOfAKeyModeWins)
{
    const std::vector<Snapshot> stored { archiveSnapshot(4, { chart(1, "MX", 10.0) }),
        archiveSnapshot(4, { chart(1, "MX", 20.0) }) };
    // The fresh 20.0 equals the second stored snapshot, so the count is 0; compared with the first
    // one it would be 1.
    EXPECT_EQ(countChangedRecords(std::vector { archiveSnapshot(4, { chart(1, "MX", 20.0) }) }, stored), 0);
}

// A showing that chart 1 "MX" can answer: its maxDp and newTab have to agree with the fresh
// record, and score and target are the marks a new score is measured against.
RecommendationEvent event()
{
    return RecommendationEvent { .userNo = kArchiveUser,
        .button = 4,
        .chartKey = "1:MX",
        .shownAt = kShownAt,
        .score = 95.0,
        .dp = 100.0,
        .target = 98.0,
        .maxDp = 150.0,
        .newTab = false };
}

TEST(ObserveEventsTest, AnImprovementAfterTheShowingIsObserved)
{
    // 97 lies above the shown 95 but below the target of 98, so the event is observed without
    // being reached.
    const std::vector<Snapshot> fresh { archiveSnapshot(4, { chart(1, "MX", 97.0, kAfterShown) }) };
    const std::vector<RecommendationEvent> observed = observeEvents({ event() }, fresh, kNow);

    RecommendationEvent expected = event();
    expected.observedScore = 97.0;
    // The time comes from the record's update text, one second after the showing, and not from the
    // clock passed in.
    expected.observedAt = kShownAt + 1'000;
    expected.reached = false;
    EXPECT_EQ(observed, std::vector { expected });

    // The target itself is enough: 98.0 against 98.0 counts as reached.
    const std::vector<Snapshot> atTarget { archiveSnapshot(4, { chart(1, "MX", 98.0, kAfterShown) }) };
    EXPECT_TRUE(observeEvents({ event() }, atTarget, kNow).front().reached);
}

TEST(ObserveEventsTest, LeavesTheEventWhenARuleDoesNotHold)
{
    // Each variant departs in one respect from the pair observed in the test above, so a case that
    // passes points to a single rule.
    RecommendationEvent skipped = event();
    skipped.skipped = true;
    RecommendationEvent otherMode = event();
    otherMode.button = 5;
    RecommendationEvent otherPlayer = event();
    otherPlayer.userNo = 1;
    // Chart keys are compared as text; "01:MX" is not read as title 1.
    RecommendationEvent paddedKey = event();
    paddedKey.chartKey = "01:MX";
    // The fresh 97 beats the shown 95 but not the 97.5 already observed, so an observation is
    // never replaced by a lower one.
    RecommendationEvent seenHigher = event();
    seenHigher.observedScore = 97.5;
    Record newTab = chart(1, "MX", 97.0, kAfterShown);
    newTab.newTab = true;
    Record otherMax = chart(1, "MX", 97.0, kAfterShown);
    otherMax.maxDjpower = 151.0;
    // An unset flag is not taken as false, although the event's own flag is false.
    Record noNewTab = chart(1, "MX", 97.0, kAfterShown);
    noNewTab.newTab.reset();

    struct Case {
        const char* name;
        RecommendationEvent event;
        Record record;
    };
    const std::vector<Case> cases {
        { "skipped", skipped, chart(1, "MX", 97.0, kAfterShown) },
        { "another key mode", otherMode, chart(1, "MX", 97.0, kAfterShown) },
        { "another player", otherPlayer, chart(1, "MX", 97.0, kAfterShown) },
        { "another chart", event(), chart(1, "SC", 97.0, kAfterShown) },
        { "a key no record has", paddedKey, chart(1, "MX", 97.0, kAfterShown) },
        { "NEW group differs", event(), newTab },
        { "NEW group unknown", event(), noNewTab },
        { "highest DJ POWER differs", event(), otherMax },
        { "no update time", event(), chart(1, "MX", 97.0) },
        { "unreadable update time", event(), chart(1, "MX", 97.0, "yesterday") },
        { "played when shown", event(), chart(1, "MX", 97.0, kAtShown) },
        { "more than a minute ahead", event(), chart(1, "MX", 97.0, kFarFuture) },
        { "not above the score", event(), chart(1, "MX", 95.0, kAfterShown) },
        { "not above the best seen", seenHigher, chart(1, "MX", 97.0, kAfterShown) },
    };
    for (const Case& c : cases) {
        const std::vector<Snapshot> fresh { archiveSnapshot(4, { c.record }) };
        // The event must come back unchanged, not be dropped from the list.
        EXPECT_EQ(observeEvents({ c.event }, fresh, kNow), std::vector { c.event }) << c.name;
    }
}

} // namespace
} // namespace djmax::test
