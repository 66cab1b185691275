#include "djmax/domain/SnapshotJson.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace djmax {
namespace {

using core::json::decode;
using core::json::encode;
using core::json::JsonError;

TEST(SnapshotJson, WithoutDjClassAndTierHoldsOnlyScoresAndTime)
{
    const Snapshot snapshot{Scores{true, 5, "n", 8, 0, {}}, std::nullopt, std::nullopt, 1700000000000};
    EXPECT_EQ(encode(snapshot, encodeSnapshot),
        R"({"scores":{"success":true,"userNo":5,"nickname":"n","button":8,"count":0,"records":[]},"queriedAt":1700000000000})");
    const CurveSnapshot point = Snapshot::toCurveSnapshot(snapshot);
    EXPECT_EQ(
        encode(point, encodeCurveSnapshot), R"({"userNo":5,"button":8,"accuracies":{},"queriedAt":1700000000000})");
}

TEST(SnapshotJson, TheGeneratedSnapshotsSurviveARoundTrip)
{
    for (const Snapshot& snapshot : testing_support::DjmaxFixture::shared().snapshots) {
        EXPECT_EQ(decode(encode(snapshot, encodeSnapshot), decodeSnapshot), snapshot);
        const CurveSnapshot point = Snapshot::toCurveSnapshot(snapshot);
        EXPECT_EQ(decode(encode(point, encodeCurveSnapshot), decodeCurveSnapshot), point);
    }
}

TEST(CurveSnapshotJson, KeepsTheOrderOfAccuracies)
{
    const CurveSnapshot point = decode(
        R"({"userNo":5,"button":4,"conversion":9000.25,"accuracies":{"9:SC":99.5,"1:NM":100},"queriedAt":3,"note":"x"})",
        decodeCurveSnapshot);
    EXPECT_EQ(point.conversion, 9000.25);
    EXPECT_EQ(point.accuracies.begin()->first, "9:SC");
    EXPECT_EQ(encode(point, encodeCurveSnapshot),
        R"({"userNo":5,"button":4,"conversion":9000.25,"accuracies":{"9:SC":99.5,"1:NM":100.0},"queriedAt":3})");
}

TEST(CurveSnapshotJson, NeedsAccuraciesAndTime)
{
    EXPECT_THROW((void)decode(R"({"userNo":5,"button":4,"queriedAt":3})", decodeCurveSnapshot), JsonError);
    EXPECT_THROW((void)decode(R"({"userNo":5,"button":4,"accuracies":{}})", decodeCurveSnapshot), JsonError);
}

} // namespace
} // namespace djmax
