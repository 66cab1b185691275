/*
 * Checks the JSON form of an analysis in both directions. Two helpers wrap the codec so that each
 * test works on plain text and values, and a filled sample feeds the round trip. Writing leaves
 * out whatever equals a default, and reading puts the defaults back, so the two halves must agree
 * on what each default is. Input of the wrong shape is refused with an exception instead of being
 * read in part.
 */
#include "osu/engine/AnalysisJson.h"
#include "fixtures/osu/OsuPrinting.h"

#include "core/json/Codec.h"

#include <gtest/gtest.h>

#include <limits>

namespace osu::engine {
namespace {

// The source matters for null samples inside a graph: the page's are refused, while those from the
// history are read as zero. The default is the stricter of the two.
Analysis decodedAnalysis(std::string_view json, AnalysisSource source = AnalysisSource::Page)
{
    return core::json::decode(json, [source](const core::json::Value& value) { return decodeAnalysis(value, source); });
}

std::string encodedAnalysis(const Analysis& analysis)
{
    return core::json::encode(analysis, encodeAnalysis);
}

/// An analysis with every field away from its default.
Analysis fullAnalysis()
{
    // The round trip notices a lost field only if that field differs from its default here, so a
    // field added to the type needs a value in this function too.
    Analysis a;
    a.engine = "engine 2";
    // This is 2^53 + 1, the first whole number a double cannot hold. A codec that passed it
    // through a double would bring back 9007199254740992 and fail the round trip.
    a.elapsedMs = 9'007'199'254'740'993;
    a.meta = BeatmapMeta { "A", "亜", "T", "題", "Hard", "mapper", 4094064, 1871, 7, 8.5, 0.25 };
    a.selectedAlgorithm = "Mixed";
    a.actualAlgorithm = "Azusa";
    a.star = 4.56;
    a.sixKConst = 12.5;
    a.diffLines = { "Reform 3", "mid" };
    a.level = 3;
    a.numericDifficulty = 3.25;
    a.numericHint = "hint";
    a.vibro = true;
    a.caption = "[tag] caption";
    a.modeTags = { { "RC", 70 }, { "LN", 30 } };
    a.currentModeTag = "RC";
    a.svTag = true;
    a.category = "Stamina";
    // The second pattern has no optional number and no subtypes, so a list element with parts left
    // out is round-tripped beside a full one.
    a.patterns
        = { { "Jumpstream", 0.4, 180, { { "light", 0.75 }, { "dense", 0.25 } } }, { "Chord", 0.1, std::nullopt, {} } };
    a.etterna
        = EtternaResult { "0.72.3", "fell back", true, 24.5, { { "Stream", 22.1 }, { "Jack", 18 } }, "none", true };
    a.interludeStar = 5.12;
    a.graph = DifficultyGraph { { 1, 2.5, 3 }, 1, 3, 120000 };
    a.errors = { "e" };
    a.warnings = { "junk detected" };
    return a;
}

TEST(AnalysisJsonTest, ReadsAnEmptyObjectAsTheDefaults)
{
    const Analysis a = decodedAnalysis("{}");
    EXPECT_EQ(a, Analysis {});
    EXPECT_EQ(a.engine, "");
    EXPECT_EQ(a.level, 0);
    EXPECT_FALSE(a.star);
    EXPECT_FALSE(a.etterna);
    EXPECT_EQ(encodedAnalysis(Analysis {}), "{}");
}

TEST(AnalysisJsonTest, ReadsNullAsTheDefaultOutsideLists)
{
    // A null member inside the graph still leaves a graph in place, equal to a default one,
    // whereas a null for the star leaves the optional empty.
    const Analysis a = decodedAnalysis(
        R"({"level":null,"diffLines":null,"star":null,"meta":null,"vibro":null,"graph":{"min":null}})");
    EXPECT_EQ(a.level, 0);
    EXPECT_TRUE(a.diffLines.empty());
    EXPECT_FALSE(a.star);
    ASSERT_TRUE(a.graph);
    EXPECT_EQ(*a.graph, DifficultyGraph {});
}

TEST(AnalysisJsonTest, IgnoresKeysItDoesNotKnowAtEveryLevel)
{
    EXPECT_EQ(decodedAnalysis(R"({"debug":{"x":[1]},"meta":{"debug":true,"keys":7},"star":4.5})"),
        decodedAnalysis(R"({"meta":{"keys":7},"star":4.5})"));
}

TEST(AnalysisJsonTest, WritesOnlyWhatDiffersFromTheDefaults)
{
    Analysis star;
    star.star = 4.5;
    EXPECT_EQ(encodedAnalysis(star), R"({"star":4.5})");
    Analysis keys;
    // A nested object is trimmed in the same way: one changed key brings out "meta" with that key
    // alone.
    keys.meta.keys = 7;
    EXPECT_EQ(encodedAnalysis(keys), R"({"meta":{"keys":7}})");
}

TEST(AnalysisJsonTest, RoundTripsEveryField)
{
    const Analysis a = fullAnalysis();
    EXPECT_EQ(decodedAnalysis(encodedAnalysis(a)), a) << encodedAnalysis(a);
    EXPECT_EQ(decodedAnalysis(encodedAnalysis(a), AnalysisSource::History), a);
}

// The first field only labels a failure, and the second is the text that must be refused.
struct RefusedCase {
    const char* what;
    const char* json;
};

class RefusedAnalysisTest : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedAnalysisTest, RefusesTheWholeResult)
{
    // Only the exception matters, so the cast discards the decoded value. One bad member deep in
    // the text must fail the whole decode, not just drop that member.
    EXPECT_THROW(static_cast<void>(decodedAnalysis(GetParam().json)), core::json::JsonError) << GetParam().what;
}

// The level 2147483648 is one more than the largest 32-bit signed integer, so it must be refused
// and not wrapped. Null stands for a default as an object's member, but has no such meaning inside
// a list of texts.
INSTANTIATE_TEST_SUITE_P(Results, RefusedAnalysisTest,
    ::testing::Values(RefusedCase { "a mode tag without its tag", R"({"modeTags":[{"pct":5}]})" },
        RefusedCase { "a pattern without its name", R"({"patterns":[{"ratio":0.5}]})" },
        RefusedCase { "a subtype without its name", R"({"patterns":[{"name":"a","subtypes":[{}]}]})" },
        RefusedCase { "a skill without its name", R"({"etterna":{"skills":[{"value":1}]}})" },
        RefusedCase { "a word for a number", R"({"star":"4.5"})" },
        RefusedCase { "an object for a list", R"({"diffLines":{}})" },
        RefusedCase { "a null inside a list", R"({"diffLines":["a",null]})" },
        RefusedCase { "a null sample from the page", R"({"graph":{"values":[1,null]}})" },
        RefusedCase { "a fraction for a level", R"({"level":1.5})" },
        RefusedCase { "a level past 32 bits", R"({"level":2147483648})" }, RefusedCase { "not an object", "[]" }));

TEST(AnalysisJsonTest, GivesAModeShareWithoutItsShareZero)
{
    EXPECT_EQ(decodedAnalysis(R"({"modeTags":[{"tag":"LN"}]})").modeTags, (std::vector<ModeShare> { { "LN", 0 } }));
}

TEST(AnalysisJsonTest, WritesNumbersThatAreNotFiniteAsTheDefault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Analysis a;
    a.star = nan;
    a.meta.od = std::numeric_limits<double>::infinity();
    a.modeTags = { { "RC", nan } };
    a.graph = DifficultyGraph { { 1, nan, 3 }, nan, 3, 10 };
    const std::string text = encodedAnalysis(a);
    // A member that is not finite is left out, but a bad sample is written as null so that the
    // later samples keep their positions. "meta" appears as an empty object because the infinite
    // od makes it differ from the default, although od itself is then not written.
    EXPECT_EQ(
        text, R"({"meta":{},"modeTags":[{"tag":"RC"}],"graph":{"values":[1.0,null,3.0],"max":3.0,"durationMs":10.0}})");
    // Reading as history is needed here, as the page source refuses the null sample. The values 1,
    // NaN, 3 come back as 1, 0, 3.
    const Analysis back = decodedAnalysis(text, AnalysisSource::History);
    EXPECT_FALSE(back.star);
    EXPECT_FALSE(back.meta.od);
    EXPECT_EQ(back.modeTags.front().pct, 0.0);
    EXPECT_EQ(back.graph->values, (std::vector<double> { 1, 0, 3 }));
    EXPECT_EQ(back.graph->min, 0.0);
}

} // namespace
} // namespace osu::engine
