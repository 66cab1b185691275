#include "osu/ui/search/SearchTexts.h"

#include "osu/ui/presentation/ScoreTexts.h"

#include <gtest/gtest.h>

namespace osu::ui {
namespace {

using osu::online::OsuMap;
using osu::online::OsuMapset;
using osu::online::OsuSearchFilters;
using osu::online::Ruleset;

OsuMap map(std::int32_t mode, std::optional<double> stars, std::optional<std::int64_t> id = 1)
{
    OsuMap out;
    out.id = id;
    out.mode = mode;
    out.stars = stars;
    return out;
}

OsuMapset mapsetOf(std::vector<OsuMap> maps, std::optional<std::string> status = "ranked")
{
    return OsuMapset { 456789, "Sky", "Demo Artist", "tarn", std::move(status), std::nullopt, std::move(maps) };
}

TEST(SearchTextsTest, TheRowsThirdLineDescribesTheDifficultiesOfTheMode)
{
    struct Case {
        const char* name;
        OsuMapset set;
        std::optional<Ruleset> mode;
        std::string line;
    };
    const std::vector<Case> cases {
        { "the mania filter ignores the osu! difficulties",
            mapsetOf({ map(0, 6.5), map(3, 3.2), map(0, 1.0), map(3, 4.756) }), Ruleset::Mania,
            "osu!mania · 3.20—4.76 ★ · ranked" },
        { "names once each, in order of first appearance",
            mapsetOf({ map(3, std::nullopt), map(0, std::nullopt), map(3, std::nullopt), map(1, std::nullopt) }),
            std::nullopt, "osu!mania / osu! / osu!taiko · ranked" },
        { "one rating is still a range", mapsetOf({ map(0, 5.0) }), std::nullopt, "osu! · 5.00—5.00 ★ · ranked" },
        { "ratings that some lack", mapsetOf({ map(2, std::nullopt), map(2, 2.3) }), std::nullopt,
            "osu!catch · 2.30—2.30 ★ · ranked" },
        { "no rating, no star part", mapsetOf({ map(1, std::nullopt) }), std::nullopt, "osu!taiko · ranked" },
        { "nothing of the mode: the status alone", mapsetOf({ map(0, 3.0) }, "pending"), Ruleset::Mania, "pending" },
        { "a set without difficulties", mapsetOf({}), std::nullopt, "ranked" },
        { "an unknown mode", mapsetOf({ map(7, std::nullopt), map(-1, std::nullopt) }), std::nullopt,
            "未知模式 · ranked" },
        { "no status", mapsetOf({ map(3, 4.0) }, std::nullopt), std::nullopt, "osu!mania · 4.00—4.00 ★ · 状态未知" },
        { "no difficulties nor status", mapsetOf({}, std::nullopt), std::nullopt, "状态未知" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(searchRowLine(c.set, c.mode), c.line) << c.name;
    }
    EXPECT_EQ(searchRowByline(mapsetOf({})), "Demo Artist · tarn");
}

TEST(SearchTextsTest, TheSummaryEndsAtTheSetsWithoutATotal)
{
    EXPECT_EQ(searchSummary(3, std::nullopt), "已加载 3 个谱包");
    EXPECT_EQ(searchSummary(25, 12345), "已加载 25 个谱包 · 官方匹配 12345 个");
}

TEST(SearchTextsTest, TheFilterButtonCountsTheSheetsGroupsButNotTheMode)
{
    OsuSearchFilters filters;
    EXPECT_EQ(filterButtonText(sheetFilterCount(filters)), "筛选");
    filters.status = "ranked";
    filters.bpmMin = "180";
    EXPECT_EQ(filterButtonText(sheetFilterCount(filters)), "筛选 · 2");
    filters = withModeTab(filters, "taiko");
    EXPECT_EQ(filters.mode, Ruleset::Taiko);
    EXPECT_EQ(sheetFilterCount(filters), 2) << "the mode is picked on the form";
    filters.starsMin = "   ";
    filters.starsMax = " ";
    EXPECT_EQ(sheetFilterCount(filters), 2) << "bounds of spaces are blank";
    filters.lengthMax = "600";
    EXPECT_EQ(sheetFilterCount(filters), 3);
}

TEST(SearchTextsTest, TheModeTabsStoreTheRulesetOfTheirApiName)
{
    OsuSearchFilters filters = withModeTab({}, "fruits");
    EXPECT_EQ(filters.mode, Ruleset::Catch);
    EXPECT_EQ(modeTabValue(filters), "fruits");
    filters = withModeTab(filters, "all");
    EXPECT_EQ(filters.mode, std::nullopt);
    EXPECT_EQ(modeTabValue(filters), "all");
    EXPECT_EQ(withModeTab({}, "catch").mode, std::nullopt) << "a label is not a value";
}

TEST(SearchTextsTest, AChoiceCaptionNamesTheCurrentOption)
{
    EXPECT_EQ(choiceCaption("状态", "any", osu::online::searchStatusOptions()), "状态 · 全部状态");
    EXPECT_EQ(choiceCaption("排序", "title_asc", osu::online::searchSortOptions()), "排序 · 曲名 A—Z");
    EXPECT_EQ(choiceCaption("排序", "odd", osu::online::searchSortOptions()), "排序 · odd");
    EXPECT_EQ(choiceCaption("流派", 9, osu::online::searchGenreOptions()), "流派 · Hip Hop");
    EXPECT_EQ(choiceCaption("流派", 8, osu::online::searchGenreOptions()), "流派 · 8");
    EXPECT_EQ(choiceCaption("语言", 0, osu::online::searchLanguageOptions()), "语言 · 全部语言");
}

TEST(SearchTextsTest, DifficultyFactsKeepTheirDecimalsAndMinutes)
{
    EXPECT_EQ(lengthText(0), "0:00");
    EXPECT_EQ(lengthText(59), "0:59");
    EXPECT_EQ(lengthText(60), "1:00");
    EXPECT_EQ(lengthText(600), "10:00");
    EXPECT_EQ(lengthText(3725), "62:05");
    EXPECT_EQ(lengthText(std::nullopt), "—");
    EXPECT_EQ(bpmFact(120), "120.0");
    EXPECT_EQ(bpmFact(std::nullopt), "—");
    EXPECT_EQ(starsFact(6), "6.00 ★");
    EXPECT_EQ(starsFact(5.035), "5.04 ★");
    EXPECT_EQ(starsFact(std::nullopt), "— ★");
}

TEST(SearchTextsTest, TheChooserNotesNameTheChoiceOrDashes)
{
    EXPECT_EQ(chooserNote(nullptr, 7), "— · — ★ · 7 个难度");
    const OsuMap mania = map(3, 4.5);
    EXPECT_EQ(chooserNote(&mania, 7), "osu!mania · 4.50 ★ · 7 个难度");
    const OsuMap unrated = map(9, std::nullopt);
    EXPECT_EQ(chooserNote(&unrated, 1), "未知模式 · — ★ · 1 个难度");
    EXPECT_EQ(difficultyNote(map(1, 3.27)), "osu!taiko · 3.27 ★");
}

TEST(SearchTextsTest, TheStatusTagFallsBackToTheSetThenToUnknown)
{
    OsuMap own = map(3, 1.0);
    own.status = "loved";
    EXPECT_EQ(statusTag(own, mapsetOf({})), "loved");
    EXPECT_EQ(statusTag(map(3, 1.0), mapsetOf({})), "ranked");
    EXPECT_EQ(statusTag(map(3, 1.0), mapsetOf({}, std::nullopt)), "状态未知");
}

TEST(SearchTextsTest, OfficialPagesComeFromTheConfiguredSiteAndPositiveIdsOnly)
{
    EXPECT_EQ(idNote(1234567, 456789), "bid 1234567 · 谱包 456789");
    EXPECT_EQ(idNote(std::nullopt, 456789), "bid — · 谱包 456789");
    EXPECT_EQ(officialSetPage("https://osu.test", 456789), "https://osu.test/beatmapsets/456789");
    EXPECT_EQ(officialBeatmapPage("https://osu.test", 1234567), "https://osu.test/beatmaps/1234567");
    for (const std::int64_t bad : { std::int64_t { 0 }, std::int64_t { -5 } }) {
        EXPECT_EQ(officialSetPage("https://osu.test", bad), std::nullopt) << bad;
        EXPECT_EQ(officialBeatmapPage("https://osu.test", bad), std::nullopt) << bad;
    }
    EXPECT_EQ(officialBeatmapPage("https://osu.test", std::nullopt), std::nullopt);
}

TEST(SearchTextsTest, TheActiveFiltersAreNamedUnderTheField)
{
    OsuSearchFilters filters;
    filters.mode = Ruleset::Mania;
    EXPECT_EQ(activeFiltersText(filters), "") << "the mode shows on its tabs";
    filters.status = "ranked";
    filters.sort = "plays_desc";
    filters.starsMin = " 4 ";
    filters.starsMax = "6";
    filters.bpmMin = "180";
    filters.lengthMax = "120";
    filters.genre = 9;
    filters.language = 3;
    EXPECT_EQ(activeFiltersText(filters),
        "已启用筛选：Ranked · 排序 游玩次数 · 星级 4–6 · BPM ≥ 180 · 时长 ≤ 120 秒 · 流派 Hip Hop · 语言 日语");
    OsuSearchFilters blank;
    blank.bpmMin = "  ";
    EXPECT_EQ(activeFiltersText(blank), "") << "a blank bound is no filter";
}

} // namespace
} // namespace osu::ui
