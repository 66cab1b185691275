#include "djmax/ui/library/LibraryFilter.h"
#include "core/AppJson.h"
#include "core/Failure.h"
#include "core/json/Codec.h"
#include "djmax/ui/library/LibraryReturn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace djmax::ui {
namespace {

using Bound = std::optional<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string text(const LibraryFilter& filter)
{
    return core::json::encode(filter, encodeLibraryFilter, core::appJson);
}

LibraryFilter read(std::string_view json)
{
    return core::json::decode(json, decodeLibraryFilter);
}

TEST(LibraryFilter, RangesAreAcceptedOrRefusedWithFailedRequirement)
{
    struct Case {
        Bound min;
        Bound max;
        bool valid;
    };
    const Case cases[] = {
        { std::nullopt, std::nullopt, true },
        { 0.0, 100.0, true },
        { 100.0, 100.0, true },
        { 0.0, 0.0, true },
        { 95.5, 99.99, true },
        { 50.0, std::nullopt, false },
        { std::nullopt, 50.0, false },
        { 60.0, 40.0, false },
        { 0.0, 100.5, false },
        { -0.5, 10.0, false },
        { kNaN, 100.0, false },
        { 0.0, kNaN, false },
        { 0.0, kInf, false },
        { -kInf, 10.0, false },
    };
    for (const Case& c : cases) {
        const auto label = ::testing::Message() << "min " << c.min.value_or(-999) << " max " << c.max.value_or(-999);
        if (c.valid) {
            EXPECT_NO_THROW((void)LibraryFilter({}, {}, false, {}, c.min, c.max)) << label;
            continue;
        }
        try {
            (void)LibraryFilter({}, {}, false, {}, c.min, c.max);
            ADD_FAILURE() << "built " << label;
        } catch (const core::InvalidArgument& failure) {
            EXPECT_STREQ(failure.what(), "Failed requirement.") << label;
        }
        // A copy goes through the same check.
        EXPECT_THROW((void)LibraryFilter().withRange(c.min, c.max), core::InvalidArgument) << label;
    }
}

TEST(LibraryFilter, ActiveCountCountsEachConditionAndTheRangeOnce)
{
    struct Case {
        LibraryFilter filter;
        std::int32_t count;
    };
    const Case cases[] = {
        { LibraryFilter(), 0 },
        { LibraryFilter({ "R", "P1" }, { "SC" }, false, "pp"), 4 },
        { LibraryFilter({}, {}, false, {}, 0.0, 100.0), 1 },
        { LibraryFilter({}, {}, true), 1 },
        { LibraryFilter({}, {}, false, "anything"), 1 },
        { LibraryFilter({ "R", "R", "RV" }, { "NM", "NM" }), 3 },
        { LibraryFilter({ "R" }, { "NM", "HD", "MX", "SC" }, true, "mc", 90.0, 95.0), 8 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.filter.activeCount(), c.count) << c.filter.toString();
    }
}

TEST(LibraryFilter, AchievementRulesSeparateMaxComboFromPerfectPlay)
{
    struct Case {
        std::string achievement;
        double score;
        bool maxCombo;
        bool admitted;
    };
    const Case cases[] = {
        { "mc", 100.0, true, false },
        { "mc", 99.99, true, true },
        { "mc", 99.99, false, false },
        { "pp", 100.0, false, true },
        { "pp", 100.0, true, true },
        { "pp", 99.99, true, false },
        { "", 12.0, false, true },
        { "other", 12.0, false, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LibraryFilter({}, {}, false, c.achievement).admits(c.score, c.maxCombo), c.admitted)
            << c.achievement << " " << c.score << " " << c.maxCombo;
    }
    const LibraryFilter range({}, {}, false, {}, 95.0, 100.0);
    EXPECT_TRUE(range.admits(95.0, false));
    EXPECT_TRUE(range.admits(100.0, false));
    EXPECT_FALSE(range.admits(94.99, false));
}

TEST(LibraryFilter, JsonLeavesOutDefaultsAndReadsBack)
{
    EXPECT_EQ(text(LibraryFilter()), "{}");
    EXPECT_EQ(read("{}"), LibraryFilter());
    const LibraryFilter full({ "R", "P1" }, { "SC" }, true, "pp", 95.0, 100.0);
    EXPECT_EQ(text(full),
        R"({"packs":["R","P1"],"difficulties":["SC"],"favoritesOnly":true,"achievement":"pp","rateMin":95.0,"rateMax":100.0})");
    EXPECT_EQ(read(text(full)), full);
    EXPECT_EQ(read(R"({"packs":["R","RV","R"],"unknown":1})").packs(), (std::vector<std::string> { "R", "RV" }));
}

TEST(LibraryFilter, JsonWithBrokenBoundsFailsWithFailedRequirement)
{
    for (const char* json : { R"({"rateMin":50.0})", R"({"rateMax":50.0})", R"({"rateMin":60.0,"rateMax":40.0})",
             R"({"rateMin":0.0,"rateMax":100.5})" }) {
        try {
            (void)read(json);
            ADD_FAILURE() << json;
        } catch (const core::InvalidArgument& failure) {
            EXPECT_STREQ(failure.what(), "Failed requirement.") << json;
        }
    }
}

TEST(LibraryReturn, WritesEveryKeyAndRoundTrips)
{
    LibraryReturn place;
    place.query = "abc";
    place.filter = LibraryFilter({ "R" }, {}, false, "mc");
    place.grid = true;
    place.expanded = { "R", "P1" };
    place.collapsedSearch = { "RV" };
    place.index = 12;
    place.offset = -30;
    place.songId = 42;
    place.pattern = "SC";
    place.mode = 6;
    place.origin = "home";
    place.detailTransition = "jacket";
    const std::string json = libraryReturnText(place);
    EXPECT_EQ(parseLibraryReturn(json), place);
    for (const char* key :
        { "\"query\"", "\"filter\"", "\"grid\"", "\"levels\"", "\"newest\"", "\"expanded\"", "\"collapsedSearch\"",
            "\"index\"", "\"offset\"", "\"levelIndex\"", "\"levelOffset\"", "\"tab\"", "\"songId\"", "\"pattern\"",
            "\"mode\"", "\"sourceMode\"", "\"sourcePattern\"", "\"origin\"", "\"detailTransition\"" }) {
        EXPECT_NE(json.find(key), std::string::npos) << key;
    }
}

TEST(LibraryReturn, AMissingKeyFailsAndAnExtraKeyIsIgnored)
{
    const std::string json = libraryReturnText(LibraryReturn());
    std::string withoutTab = json;
    const auto at = withoutTab.find("\"tab\":0,");
    ASSERT_NE(at, std::string::npos);
    withoutTab.erase(at, std::string_view("\"tab\":0,").size());
    EXPECT_ANY_THROW((void)parseLibraryReturn(withoutTab));
    std::string extra = json;
    extra.insert(1, R"("later":[1,2],)");
    EXPECT_EQ(parseLibraryReturn(extra), LibraryReturn());
}

} // namespace
} // namespace djmax::ui
