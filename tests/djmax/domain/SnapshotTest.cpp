/*
 * Checks how a snapshot of scores becomes a curve point and how curve points compare. The two
 * helpers build the input: a record, then a snapshot around a list of records with an optional
 * DjClass. The tests then read back the user, button, conversion, time and ordered accuracies. The
 * last test builds curve points directly to pin equality, hash and text form.
 */
#include "djmax/domain/Snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace djmax {
namespace {

Record snapshotRecord(std::int32_t title, std::string pattern, double score)
{
    Record r;
    r.title = title;
    r.pattern = std::move(pattern);
    r.level = 5;
    r.score = score;
    return r;
}

Snapshot snapshotOf(std::vector<Record> records, std::optional<DjClass> djClass = std::nullopt)
{
    // Read while the list still holds its records; the next statement moves them out.
    const auto count = static_cast<std::int32_t>(records.size());
    return Snapshot { Scores { true, 77, "nick", 6, count, std::move(records) }, std::move(djClass), std::nullopt,
        1234 };
}

TEST(ToCurveSnapshot, CarriesPlayerModeConversionScoresAndTime)
{
    const DjClass dj { true, 77, "nick", 9000.0, 10000.5, "THE MASTER I", std::nullopt };
    const CurveSnapshot point
        = Snapshot::toCurveSnapshot(snapshotOf({ snapshotRecord(1, "NM", 99.5), snapshotRecord(2, "SC", 97.25) }, dj));
    EXPECT_EQ(point.userNo, 77);
    EXPECT_EQ(point.button, 6);
    // Copied as it is, above 10000 included: agreement is not this record's business.
    EXPECT_EQ(point.conversion, 10000.5);
    EXPECT_EQ(point.queriedAt, 1234);
    // Each key joins title and pattern with a colon, and the pairs stand in record order.
    const std::vector<std::pair<std::string, double>> expected { { "1:NM", 99.5 }, { "2:SC", 97.25 } };
    EXPECT_EQ(std::vector(point.accuracies.begin(), point.accuracies.end()), expected);
}

TEST(ToCurveSnapshot, HasNoConversionWithoutDjClassAndNoAccuraciesWithoutRecords)
{
    const CurveSnapshot point = Snapshot::toCurveSnapshot(snapshotOf({}));
    EXPECT_FALSE(point.conversion);
    EXPECT_TRUE(point.accuracies.empty());
}

TEST(ToCurveSnapshot, ARepeatedKeyKeepsItsFirstPlaceWithTheLaterScore)
{
    const CurveSnapshot point = Snapshot::toCurveSnapshot(
        snapshotOf({ snapshotRecord(1, "NM", 90.0), snapshotRecord(2, "HD", 91.0), snapshotRecord(1, "NM", 92.0) }));
    // Title 1 NM arrives first with 90.0 and third with 92.0: it stays ahead of 2:HD but takes
    // 92.0.
    const std::vector<std::pair<std::string, double>> expected { { "1:NM", 92.0 }, { "2:HD", 91.0 } };
    EXPECT_EQ(std::vector(point.accuracies.begin(), point.accuracies.end()), expected);
}

TEST(CurveSnapshotEquality, IgnoresTheOrderOfAccuraciesButNotTheSignOfZero)
{
    CurveSnapshot a { 1, 4, std::nullopt, { { "1:NM", 90.0 }, { "2:HD", 0.0 } }, 5 };
    CurveSnapshot b { 1, 4, std::nullopt, { { "2:HD", 0.0 }, { "1:NM", 90.0 } }, 5 };
    EXPECT_EQ(a, b);
    // Equal points must hash alike, so the hash may not depend on entry order either.
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // Plain doubles hold 0.0 == -0.0, so this inequality needs a comparison that looks at the
    // sign.
    CurveSnapshot c { 1, 4, std::nullopt, { { "1:NM", 90.0 }, { "2:HD", -0.0 } }, 5 };
    EXPECT_NE(a, c);
    EXPECT_EQ(a.toString(),
        "CurveSnapshot(userNo=1, button=4, conversion=null, accuracies={1:NM=90.0, 2:HD=0.0}, queriedAt=5)");
}

} // namespace
} // namespace djmax
