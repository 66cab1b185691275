/*
 * Checks Scores::checked(), which either throws InvalidArgument or returns the records with
 * identical duplicates merged, and the equality, hash, key and text of Record. scoresOf() builds a
 * valid Scores around a list of records, a Breach spoils it in one place, and failureOf() turns
 * the outcome into a string, so accepted and refused input share one comparison. The merging tests
 * use the same helpers but vary the records themselves.
 */
#include "djmax/domain/Scores.h"
#include "core/Failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace djmax {
namespace {

Record record(std::int32_t title, std::string pattern, double score = 95.0)
{
    Record r;
    r.title = title;
    r.pattern = std::move(pattern);
    r.level = 10;
    r.score = score;
    r.djpower = 40.0;
    r.newTab = false;
    return r;
}

Scores scoresOf(std::vector<Record> records)
{
    // Read before the vector is moved into the result, because a moved-from vector need not keep
    // its size.
    const auto count = static_cast<std::int32_t>(records.size());
    return Scores { true, 1, "player", 4, count, std::move(records) };
}

// Returns "passed" when nothing is thrown. Only InvalidArgument is caught, so another exception
// type escapes and fails the test.
std::string failureOf(const Scores& scores)
{
    try {
        (void)Scores::checked(scores);
    } catch (const core::InvalidArgument& failure) {
        return failure.what();
    }
    return "passed";
}

struct Breach {
    const char* name;
    std::function<void(Scores&)> apply;
    const char* expected;
};

class ScoresCheckedTest : public ::testing::TestWithParam<Breach> { };

TEST_P(ScoresCheckedTest, ReportsTheBreach)
{
    // Both records and the count of 2 are valid, so a failure can only come from the change that
    // apply() makes.
    Scores scores = scoresOf({ record(1, "NM"), record(2, "SC") });
    GetParam().apply(scores);
    EXPECT_EQ(failureOf(scores), GetParam().expected);
}

// Namespace-scope constants can be used in the lambdas below without a capture. NaN is neither
// below nor above any number, so a check like score < 0 || score > 100 would let it through.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, ScoresCheckedTest,
    ::testing::Values(Breach { "Unchanged", [](Scores&) {}, "passed" },
        Breach { "NotSuccessful", [](Scores& s) { s.success = false; }, "Failed requirement." },
        Breach { "UserZero", [](Scores& s) { s.userNo = 0; }, "Failed requirement." },
        Breach { "Button7", [](Scores& s) { s.button = 7; }, "Failed requirement." },
        Breach { "Button8", [](Scores& s) { s.button = 8; }, "passed" },
        Breach { "CountTooHigh", [](Scores& s) { s.count = 3; }, "Failed requirement." },
        Breach { "CountNegative", [](Scores& s) { s.count = -1; }, "Failed requirement." },
        Breach { "TitleZero", [](Scores& s) { s.records[0].title = 0; }, "passed" },
        Breach { "TitleNegative", [](Scores& s) { s.records[0].title = -1; }, "Failed requirement." },
        Breach { "LowerCasePattern", [](Scores& s) { s.records[0].pattern = "mx"; }, "Failed requirement." },
        Breach { "Level1", [](Scores& s) { s.records[0].level = 1; }, "passed" },
        Breach { "Level15", [](Scores& s) { s.records[0].level = 15; }, "passed" },
        Breach { "Level0", [](Scores& s) { s.records[0].level = 0; }, "Failed requirement." },
        Breach { "Level16", [](Scores& s) { s.records[0].level = 16; }, "Failed requirement." },
        Breach { "ScoreZero", [](Scores& s) { s.records[0].score = 0.0; }, "passed" },
        Breach { "ScoreHundred", [](Scores& s) { s.records[0].score = 100.0; }, "passed" },
        Breach { "ScoreAboveHundred", [](Scores& s) { s.records[0].score = 100.0000001; }, "Failed requirement." },
        Breach { "ScoreNaN", [](Scores& s) { s.records[0].score = kNaN; }, "Failed requirement." },
        Breach { "ScoreInfinite", [](Scores& s) { s.records[0].score = kInf; }, "Failed requirement." },
        Breach { "DjpowerAbsent", [](Scores& s) { s.records[0].djpower.reset(); }, "passed" },
        Breach { "DjpowerNegativeZero", [](Scores& s) { s.records[0].djpower = -0.0; }, "passed" },
        Breach { "DjpowerNegative", [](Scores& s) { s.records[0].djpower = -0.001; }, "Failed requirement." },
        Breach { "DjpowerNaN", [](Scores& s) { s.records[0].djpower = kNaN; }, "Failed requirement." },
        Breach { "DjpowerInfinite", [](Scores& s) { s.records[0].djpower = kInf; }, "Failed requirement." },
        Breach { "UntestedFieldsMayHoldAnything",
            [](Scores& s) {
                s.records[0].maxDjpower = kNaN;
                s.records[0].rating = kNaN;
                // recommend() refuses records without newTab, but checked() lets them pass.
                s.records[0].newTab.reset();
                s.records[0].updatedAt = "yesterday";
            },
            "passed" }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ScoresCheckedMerging, EmptyScoresGiveAnEmptyList)
{
    EXPECT_TRUE(Scores::checked(scoresOf({})).empty());
}

TEST(ScoresCheckedMerging, IdenticalDuplicatesMergeInOrderOfFirstAppearance)
{
    const Scores scores = scoresOf({ record(1, "NM"), record(2, "HD"), record(1, "NM") });
    EXPECT_EQ(Scores::checked(scores), (std::vector<Record> { record(1, "NM"), record(2, "HD") }));
    // The argument keeps its records and its count.
    EXPECT_EQ(scores.records.size(), 3U);
}

TEST(ScoresCheckedMerging, CountIncludesDuplicates)
{
    // The two copies would merge into one record, yet a count of 1 is refused: it is compared with
    // the 2 records before merging.
    Scores scores = scoresOf({ record(1, "NM"), record(1, "NM") });
    scores.count = 1;
    EXPECT_EQ(failureOf(scores), "Failed requirement.");
}

TEST(ScoresCheckedMerging, RecordsOfOneChartThatDifferAnywhereConflict)
{
    // Each change leaves title and pattern alone, so the key stays 3:MX. The last one turns 0.0
    // into -0.0, which are equal as numbers, and still makes a conflict.
    const std::vector<std::function<void(Record&)>> differences {
        [](Record& r) { r.updatedAt = "2024-01-01T00:00:00Z"; },
        [](Record& r) { r.rating = 1.0; },
        [](Record& r) { r.score = -0.0; },
    };
    for (const auto& change : differences) {
        Record a = record(3, "MX", 0.0);
        Record b = a;
        change(b);
        EXPECT_EQ(failureOf(scoresOf({ a, b })), "成绩包含冲突记录");
    }
}

TEST(RecordKey, JoinsTitleAndPattern)
{
    EXPECT_EQ(record(123, "MX").key(), "123:MX");
    EXPECT_EQ(record(0, "SC").key(), "0:SC");
    // key() only joins the parts and does not validate them: even a negative title, which
    // checked() refuses, gets a key.
    EXPECT_EQ(record(-5, "x").key(), "-5:x");
}

TEST(RecordEquality, ComparesDoublesByBitPattern)
{
    Record a = record(1, "NM", 0.0);
    Record b = record(1, "NM", -0.0);
    EXPECT_NE(a, b);
    a.rating = kNaN;
    // The copy keeps the bits of the NaN, so it equals a even though NaN != NaN as a number; equal
    // records must also hash alike.
    Record c = a;
    EXPECT_EQ(a, c);
    EXPECT_EQ(a.hashCode(), c.hashCode());
}

TEST(RecordText, ShowsEveryFieldWithNullForAbsentOnes)
{
    Record r = record(12, "HD", 98.5);
    r.maxCombo = true;
    // Whole doubles keep one decimal, as in 40.0, and absent fields are written as null, whereas
    // the snapshot JSON leaves them out.
    EXPECT_EQ(r.toString(),
        "Record(title=12, pattern=HD, level=10, score=98.5, maxCombo=true, djpower=40.0, maxDjpower=null, "
        "newTab=false, floor=null, floorName=null, rating=null, updatedAt=null)");
}

} // namespace
} // namespace djmax
