#include "OnlineFixture.h"

#include "osu/online/OsuSearch.h"

#include "core/Failure.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

namespace osu::online::test {
namespace {

TEST(OsuSearchFiltersTest, BoundsAreNonNegativeNumbersWithACommaAllowed)
{
    EXPECT_EQ(parseFilterBound("星级", "1,5"), 1.5);
    EXPECT_EQ(parseFilterBound("星级", " 0 "), 0.0);
    EXPECT_EQ(parseFilterBound("星级", "  "), std::nullopt);
    for (const std::string bad : { "-1", "abc", "1e999", "NaN", "1,5,5" }) {
        EXPECT_EQ(testing_support::failureText<core::InvalidArgument>([&] { (void)parseFilterBound("BPM", bad); }),
            "BPM 请输入非负数字")
            << bad;
    }
    OsuSearchFilters filters;
    EXPECT_EQ(filters.activeCount(), 0);
    filters.starsMin = "6";
    filters.starsMax = "5";
    EXPECT_EQ(testing_support::failureText<core::InvalidArgument>([&] { (void)searchRequestText("", filters); }),
        "星级 下限不能大于上限");
    filters.starsMax = "";
    filters.mode = Ruleset::Mania;
    filters.genre = 9;
    EXPECT_EQ(filters.activeCount(), 3);
    EXPECT_EQ(searchRequestText("", filters), "stars>=6.0");
    EXPECT_EQ(searchGenreOptions().size(), 14U);
}

class OsuSearchTest : public OnlineFixture {
protected:
    OsuSearchTest()
    {
        fake.linkOsu("alice@example.com", 7);
        auto signIn = std::make_shared<OsuCloudAuth>(OsuCloudAuth::Collaborators { relay(),
            std::make_shared<DesktopOsuStorage>("", keychain, std::string(kBundle)), scope, main.clock,
            OsuSite(site.origin()), {}, {} });
        core::runOffMain([&] {
            callers.run([&] {
                signIn->load();
                return true;
            });
        });
        cloud = signIn;
        client->configure(cloud);
        site.addBeatmap(4094064, R"({"id":4094064,"beatmapset_id":902,"version":"Normal","mode_int":3})");
        site.addBeatmap(77, R"({"id":77,"version":"lonely"})");
    }

    bool done()
    {
        return until([&] { return !search.loading().value() && !search.detailLoading().value(); });
    }

    void submit(std::string query, OsuSearchFilters filters = {}, bool more = false)
    {
        main.clock.advanceBy(1'000);
        search.setQuery(std::move(query));
        search.setFilters(std::move(filters));
        search.submit(more);
        ASSERT_TRUE(done());
    }

    [[nodiscard]] std::size_t searches() const
    {
        std::size_t count = 0;
        for (const std::string& path : site.apiPaths()) {
            count += path.starts_with("/beatmapsets/search") ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<OsuCloudAuth> cloud;
    std::shared_ptr<OsuApi> client = std::make_shared<OsuApi>(transport(), main.clock);
    OsuSearch search { client, scope, main.clock, report() };
};

TEST_F(OsuSearchTest, RefusesWhatMakesNoSenseBeforeSending)
{
    submit("   ");
    EXPECT_EQ(search.message().value(), "请输入关键词或选择筛选条件");
    OsuSearchFilters stars;
    stars.starsMin = "6";
    stars.starsMax = "5";
    submit("sky", stars);
    EXPECT_EQ(search.message().value(), "星级 下限不能大于上限");
    OsuSearchFilters ranked;
    ranked.status = "ranked";
    EXPECT_EQ(searches(), 0U);

    submit("", ranked);
    EXPECT_EQ(searches(), 1U) << "a filter alone searches with an empty q";
    EXPECT_TRUE(site.apiPaths().back().starts_with("/beatmapsets/search?q=&s=ranked"));
}

TEST_F(OsuSearchTest, SpacesRequestsAndDoesNotRepeatARecentSearch)
{
    submit("sky");
    EXPECT_EQ(search.results().value().size(), 5U);
    EXPECT_TRUE(search.searched().value());

    main.clock.advanceBy(1'000);
    search.setQuery("other");
    search.submit();
    search.submit();
    EXPECT_EQ(search.message().value(), "请稍等片刻再搜索");
    ASSERT_TRUE(done());

    submit("other");
    EXPECT_EQ(search.message().value(), "已显示最近一次搜索结果");
    EXPECT_EQ(search.results().value().size(), 5U);
    const std::size_t sent = searches();
    main.clock.advanceBy(60'000);
    submit("other");
    EXPECT_EQ(searches(), sent + 1) << "after a minute it goes out again";
}

TEST_F(OsuSearchTest, ABeatmapIdLooksItsSetUpAndPreselectsTheDifficulty)
{
    OsuSearchFilters mania;
    mania.mode = Ruleset::Mania;
    submit("4094064", mania);
    EXPECT_EQ(search.message().value(), std::nullopt);
    ASSERT_EQ(search.results().value().size(), 1U);
    EXPECT_EQ(search.total().value(), 1);
    EXPECT_EQ(searches(), 0U);

    OsuMapset set = search.results().value()[0];
    set.maps.push_back(OsuMap { 4094064, 902, "t", "a", "c", "Normal", 3 });
    search.open(set);
    EXPECT_EQ(search.selectedMapId().value(), 4094064);

    submit("77");
    EXPECT_EQ(search.message().value(), "该谱面没有公开谱包 ID，请使用本地导入");
}

TEST_F(OsuSearchTest, ABidIsLookedUpWhateverTheFiltersAndSaysThatTheyWereNotUsed)
{
    OsuSearchFilters set;
    set.status = "ranked";
    set.starsMin = "x";
    submit("sky");
    submit("4094064", set);
    ASSERT_EQ(search.results().value().size(), 1U) << "the earlier results go";
    EXPECT_EQ(search.results().value()[0].id, 902);
    EXPECT_EQ(search.message().value(), "已按 bid 或链接直接定位，未使用其他筛选");
    EXPECT_EQ(searches(), 1U) << "a bid is looked up, not searched";

    OsuSearchFilters mania;
    mania.mode = Ruleset::Mania;
    submit("https://osu.ppy.sh/beatmapsets/902", mania);
    EXPECT_EQ(search.message().value(), std::nullopt) << "the mode alone is no filter set aside";
}

TEST_F(OsuSearchTest, ShownResultsFollowAChangedModeOnceTheSpacingHasPassed)
{
    search.setFilters(OsuSearchFilters { .mode = Ruleset::Osu });
    search.refresh();
    EXPECT_EQ(searches(), 0U) << "no search was made: nothing to follow";

    submit("sky");
    const std::size_t sent = searches();
    search.setFilters(OsuSearchFilters { .mode = Ruleset::Mania });
    search.refresh();
    search.refresh();
    EXPECT_EQ(search.message().value(), std::nullopt) << "no refusal for coming too soon";
    EXPECT_EQ(searches(), sent);
    main.loop.advanceBy(1'000);
    ASSERT_TRUE(done());
    EXPECT_EQ(searches(), sent + 1) << "it goes out once the spacing has passed, once";
    EXPECT_EQ(search.appliedFilters().mode, Ruleset::Mania);
    EXPECT_TRUE(site.apiPaths().back().find("m=3") != std::string::npos) << site.apiPaths().back();

    main.loop.advanceBy(1'000);
    search.refresh();
    EXPECT_EQ(searches(), sent + 1) << "the shown results already follow the filters";

    // A search of its own supersedes a refresh that waits.
    search.setFilters(OsuSearchFilters {});
    search.submit();
    ASSERT_TRUE(done());
    search.setFilters(OsuSearchFilters { .mode = Ruleset::Taiko });
    search.refresh();
    search.cancel();
    main.loop.advanceBy(2'000);
    EXPECT_EQ(search.appliedFilters().mode, std::nullopt);
}

TEST_F(OsuSearchTest, OpeningASetWithoutDifficultiesLoadsItAndReplacesItsRow)
{
    submit("sky");
    OsuMapset bare = search.results().value()[1];
    bare.maps.clear();
    search.open(bare, false, 99999);
    EXPECT_TRUE(search.detailLoading().value());
    ASSERT_TRUE(done());
    EXPECT_EQ(search.openedSet().value()->maps.size(), 3U);
    EXPECT_EQ(search.selectedMapId().value(), std::nullopt);
    EXPECT_EQ(search.detailMessage().value(), "这张谱面暂不可用，可以选择其他难度");

    search.resetFilters();
    EXPECT_TRUE(search.results().value().empty());
    EXPECT_EQ(search.openedSet().value(), std::nullopt);
    EXPECT_EQ(search.message().value(), "已重置筛选");
    EXPECT_EQ(search.query().value(), "sky") << "the typed text stays";
}

TEST_F(OsuSearchTest, AChosenDifficultyReplacesThePreferredOneOnlyWhenOneWasAskedFor)
{
    submit("sky");
    const OsuMapset set = search.results().value()[0];
    const std::int64_t second = *set.maps[1].id;
    search.open(set);
    search.chooseMap(second);
    EXPECT_EQ(search.selectedMapId().value(), second);
    EXPECT_EQ(search.preferredMapId(), std::nullopt) << "none was asked for, none is kept";
    search.chooseMap(424242);
    EXPECT_EQ(search.selectedMapId().value(), second) << "a difficulty the set lacks is not chosen";

    search.open(set, false, set.maps[0].id);
    search.chooseMap(second);
    EXPECT_EQ(search.preferredMapId(), second) << "a retry keeps the user's choice";
    search.open(*search.openedSet().value(), true, search.preferredMapId());
    ASSERT_TRUE(done());
    EXPECT_EQ(search.selectedMapId().value(), second);
    EXPECT_EQ(search.detailMessage().value(), std::nullopt);
}

} // namespace
} // namespace osu::online::test

namespace osu::online::test {
namespace {

/// Pages of the search: each names the next cursor until the third, which repeats its own.
class OsuSearchPagesTest : public OsuSearchTest {
protected:
    OsuSearchPagesTest()
    {
        site.setSearch([](const std::string& query) {
            const bool second = query.find("cursor_string=c1") != std::string::npos;
            const bool third = query.find("cursor_string=c2") != std::string::npos;
            testing_support::FakeOsuApi::Answer answer;
            if (third) {
                answer.body = R"({"beatmapsets":[{"id":3}],"cursor_string":"c2","total":3})";
            } else if (second) {
                answer.body = R"({"beatmapsets":[{"id":1},{"id":2}],"cursor_string":"c2","total":3})";
            } else {
                answer.body = R"({"beatmapsets":[{"id":1}],"cursor_string":"c1","total":3})";
            }
            return answer;
        });
    }
};

TEST_F(OsuSearchPagesTest, MergesPagesOnceEachAndStopsWhenTheCursorRepeats)
{
    submit("sky");
    EXPECT_TRUE(search.hasMore().value());
    main.clock.advanceBy(1'000);
    search.submit(true);
    ASSERT_TRUE(done());
    std::vector<std::int64_t> ids;
    for (const OsuMapset& set : search.results().value()) {
        ids.push_back(set.id);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t> { 1, 2 })) << "a set on two pages is listed once";
    EXPECT_TRUE(search.hasMore().value());
    main.clock.advanceBy(1'000);
    search.submit(true);
    ASSERT_TRUE(done());
    EXPECT_EQ(search.results().value().size(), 3U);
    EXPECT_FALSE(search.hasMore().value()) << "the cursor came back unchanged";
    const std::size_t sent = searches();
    main.clock.advanceBy(1'000);
    search.submit(true);
    EXPECT_EQ(searches(), sent);
    EXPECT_EQ(search.message().value(), std::nullopt);
}

TEST_F(OsuSearchPagesTest, ACancelledSearchShowsNothingAndMayBeSentAgain)
{
    site.override("/beatmapsets/search", { 200, R"({"beatmapsets":[{"id":9}]})", std::chrono::milliseconds(300) }, 1);
    main.clock.advanceBy(1'000);
    search.setQuery("slow");
    search.submit();
    EXPECT_TRUE(search.loading().value());
    search.cancel();
    EXPECT_FALSE(search.loading().value());
    main.loop.runUntilIdle();
    submit("slow");
    EXPECT_EQ(search.message().value(), std::nullopt) << "not a repeat: nothing of it was shown";
    EXPECT_TRUE(search.searched().value());
}

} // namespace
} // namespace osu::online::test
