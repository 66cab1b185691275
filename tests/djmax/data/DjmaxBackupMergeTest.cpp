/*
 * Checks how `mergeDjmaxBackup` joins one player's local records with backup documents. History
 * points are identified by time and key mode and are only added, while each key mode keeps its
 * newest snapshot. Where the same key or time carries different content, the record already held
 * stays and a conflict is counted. A single bad document, or one of another player, fails the
 * whole merge.
 */
#include "djmax/data/DjmaxBackupMerge.h"

#include "BackupRecords.h"
#include "djmax/data/DjmaxBackupDocument.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

using test::kPlayer;
using test::point;
using test::snapshot;

using Documents = std::vector<DjmaxBackupDocument>;

// The two overloads pick the document kind from the record type, so a test can wrap points and
// snapshots in the same way.
DjmaxBackupDocument doc(const CurveSnapshot& history)
{
    return DjmaxBackupDocument::fromHistory(history);
}

DjmaxBackupDocument doc(const Snapshot& latest)
{
    return DjmaxBackupDocument::fromSnapshot(latest);
}

DjmaxBackupMerge merge(
    const std::vector<CurveSnapshot>& histories, const std::vector<Snapshot>& snapshots, const Documents& documents)
{
    return mergeDjmaxBackup(kPlayer, histories, snapshots, documents);
}

TEST(DjmaxBackupMergeTest, WithoutDocumentsTheLocalRecordsComeBackInHistoryOrder)
{
    // History is ordered by time and then by key mode, so the point of 100 leads and 4 precedes 8
    // at 200. The snapshots keep the order given, 6 before 4.
    const std::vector<CurveSnapshot> histories { point(8, 200), point(5, 100), point(4, 200) };
    const std::vector<Snapshot> snapshots { snapshot(6, 10), snapshot(4, 20) };
    const DjmaxBackupMerge result = merge(histories, snapshots, {});
    EXPECT_EQ(result, (DjmaxBackupMerge { { point(5, 100), point(4, 200), point(8, 200) }, snapshots, 0 }));
}

TEST(DjmaxBackupMergeTest, HistoryPointsAreOnlyAddedAndCollisionsKeepTheLocalPoint)
{
    // The first document equals the local point and changes nothing. The second has the same key
    // but accuracy 12.5 against 99.5, so the local point stays and one conflict is counted. The
    // other two are new and are sorted in by time and key mode.
    const DjmaxBackupMerge result = merge({ point(4, 100), point(4, 200) }, {},
        { doc(point(4, 100)), doc(point(4, 200, 12.5)), doc(point(6, 150)), doc(point(5, 100)) });
    EXPECT_EQ(result.histories, (std::vector { point(4, 100), point(5, 100), point(6, 150), point(4, 200) }));
    EXPECT_EQ(result.conflicts, 1);
}

TEST(DjmaxBackupMergeTest, AmongDocumentsOfOneKeyTheFirstStays)
{
    // The first document stays, the 60.0 one conflicts with it, and the repeated 50.0 one equals
    // what is held, so the count is 1 and not 2.
    const DjmaxBackupMerge result
        = merge({}, {}, { doc(point(4, 100, 50.0)), doc(point(4, 100, 60.0)), doc(point(4, 100, 50.0)) });
    EXPECT_EQ(result.histories, std::vector { point(4, 100, 50.0) });
    EXPECT_EQ(result.conflicts, 1);
}

TEST(DjmaxBackupMergeTest, TheNewestSnapshotOfEachKeyModeWins)
{
    struct Case {
        const char* name;
        Snapshot document;
        Snapshot expected;
        std::int32_t conflicts;
    };
    // The local snapshot is from time 200. Being older is not a conflict; one is counted only when
    // the time is equal and the content differs.
    const Case cases[] = {
        { "newer replaces", snapshot(4, 300), snapshot(4, 300), 0 },
        { "older is ignored", snapshot(4, 100), snapshot(4, 200), 0 },
        { "equal is nothing", snapshot(4, 200), snapshot(4, 200), 0 },
        { "same time, other content", snapshot(4, 200, 12.5), snapshot(4, 200), 1 },
    };
    for (const Case& c : cases) {
        const DjmaxBackupMerge result = merge({}, { snapshot(4, 200) }, { doc(c.document) });
        EXPECT_EQ(result.snapshots, std::vector { c.expected }) << c.name;
        EXPECT_EQ(result.conflicts, c.conflicts) << c.name;
    }
}

TEST(DjmaxBackupMergeTest, NewKeyModesFollowTheOrderTheyWereFirstAdded)
{
    // The expected order is that of first appearance by time, not by list position: 5 at 10, 8 at
    // 50, 4 at 70. The snapshot of 8 at 90 then replaces the earlier one without moving it, giving
    // 5, 8, 4.
    const DjmaxBackupMerge result
        = merge({}, {}, { doc(snapshot(8, 50)), doc(snapshot(4, 70)), doc(snapshot(8, 90)), doc(snapshot(5, 10)) });
    EXPECT_EQ(result.snapshots, (std::vector { snapshot(5, 10), snapshot(8, 90), snapshot(4, 70) }));
    EXPECT_EQ(result.conflicts, 0);

    // A local key mode keeps its place ahead of one that a document adds.
    const DjmaxBackupMerge local = merge({}, { snapshot(6, 1) }, { doc(snapshot(4, 70)) });
    EXPECT_EQ(local.snapshots, (std::vector { snapshot(6, 1), snapshot(4, 70) }));
}

TEST(DjmaxBackupMergeTest, SnapshotsGivenNewestFirstStillEndWithTheNewest)
{
    // The times run from 300 down to 100, so a merge that let the last document win would end with
    // the oldest.
    const DjmaxBackupMerge result
        = merge({}, {}, { doc(snapshot(4, 300)), doc(snapshot(4, 200)), doc(snapshot(4, 100)) });
    EXPECT_EQ(result.snapshots, std::vector { snapshot(4, 300) });
    EXPECT_EQ(result.conflicts, 0);
}

TEST(DjmaxBackupMergeTest, PointsOfOneTimeAreOrderedByKeyMode)
{
    // The local point shares the time of the documents and gets no precedence for being local: key
    // mode 8 ends up last.
    const DjmaxBackupMerge result
        = merge({ point(8, 100) }, {}, { doc(point(6, 100)), doc(point(4, 100)), doc(point(5, 100)) });
    EXPECT_EQ(result.histories, (std::vector { point(4, 100), point(5, 100), point(6, 100), point(8, 100) }));
}

TEST(DjmaxBackupMergeTest, AnyInvalidOrForeignDocumentFailsTheWholeMerge)
{
    DjmaxBackupDocument foreign = doc(point(4, 100));
    foreign.player = 7;
    // The payload has to name player 7 as well, or the document would fail its own check and never
    // test the comparison with the merged player.
    foreign.payload = DjmaxBackupDocument::fromHistory(
        CurveSnapshot { .userNo = 7, .button = 4, .conversion = {}, .accuracies = {}, .queriedAt = 100 })
                          .payload;
    // Proves that the document is valid by itself, so the failure below can come only from its
    // belonging to someone else.
    ASSERT_NO_THROW((void)foreign.checked());
    DjmaxBackupDocument invalid = doc(point(5, 100));
    invalid.kind = "snapshots";

    // A valid document stands first in the list, and the merge must still throw instead of
    // returning what it could use.
    try {
        (void)merge({}, {}, { doc(point(6, 1)), foreign });
        ADD_FAILURE() << "merged";
    } catch (const core::InvalidArgument& failure) {
        EXPECT_EQ(failure.message(), "Failed requirement.");
    }
    // With both bad documents in the list, the invalid kind ahead of the foreign player, the
    // failure of the kind is the one reported.
    try {
        (void)merge({}, {}, { doc(point(6, 1)), invalid, foreign });
        ADD_FAILURE() << "merged";
    } catch (const core::InvalidState& failure) {
        EXPECT_EQ(failure.message(), "备份类型无效");
    }
}

TEST(DjmaxBackupMergeTest, TheResultHasATextForm)
{
    EXPECT_EQ(DjmaxBackupMerge {}.toString(), "DjmaxBackupMerge(histories=[], snapshots=[], conflicts=0)");
}

} // namespace
} // namespace djmax
