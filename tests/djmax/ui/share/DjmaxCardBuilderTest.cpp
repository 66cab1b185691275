#include "ShareFixtures.h"

#include "djmax/data/ClassStyles.h"
#include "djmax/ui/share/DjmaxCardBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace djmax;
using namespace djmax::ui;

constexpr std::int64_t kPlayer = 77;
const std::string kBase = "https://archive.test/";

Song builderSong(
    std::int32_t title, std::string name, std::string pack, std::vector<std::pair<std::string, int>> charts)
{
    Song s;
    s.title = title;
    s.name = std::move(name);
    s.dlcCode = std::move(pack);
    for (const auto& [key, level] : charts) {
        const std::string mode = key.substr(0, 2);
        const std::string pattern = key.substr(2);
        auto modeCharts = s.patterns.find(mode) ? *s.patterns.find(mode) : core::OrderedMap<std::string, Pattern> {};
        modeCharts.insertOrAssign(pattern, Pattern { level, std::nullopt, std::nullopt });
        s.patterns.insertOrAssign(mode, modeCharts);
    }
    return s;
}

Record record(
    std::int32_t title, std::string pattern, double score, std::optional<double> djpower, bool maxCombo = false)
{
    Record r;
    r.title = title;
    r.pattern = std::move(pattern);
    r.score = score;
    r.djpower = djpower;
    r.maxCombo = maxCombo;
    r.newTab = false;
    return r;
}

Snapshot snapshot(std::int32_t mode, std::int64_t player, std::vector<Record> records, std::optional<std::string> klass)
{
    Snapshot s;
    s.scores.userNo = player;
    s.scores.nickname = "Kiri";
    s.scores.button = mode;
    s.scores.records = std::move(records);
    s.queriedAt = 1748736000000;
    if (klass) {
        DjClass c;
        c.djClass = *klass;
        c.djPowerConversion = 8123.45;
        s.djClass = c;
    }
    return s;
}

class DjmaxCardBuilderTest : public ::testing::Test {
protected:
    AppData data;
    ClassStyles styles
        = ClassStyles::parse(R"({"styles":{"PRO DJ":{"color":"#3366CC"},"THE LORD OF DJMAX":{"color":"#AAFFD700"}}})");

    void SetUp() override
    {
        Catalog catalog;
        catalog.songs.push_back(builderSong(1, "First", "R", { { "4BNM", 3 }, { "4BHD", 7 } }));
        catalog.songs.push_back(builderSong(2, "Second", "P1", { { "4BSC", 12 }, { "4BMX", 10 }, { "6BSC", 13 } }));
        catalog.songs.push_back(builderSong(3, "Third", "  ", { { "6BHD", 8 } }));
        catalog.songs.push_back(builderSong(123, "Jacketless", "GONE", { { "4BMX", 9 }, { "4BSC", 14 } }));
        catalog.packs.push_back(Pack { "R", "RESPECT", std::nullopt });
        catalog.packs.push_back(Pack { "P1", "Portable 1", std::nullopt });
        data.catalog = Shared<Catalog>(catalog);
        ResourceData resources;
        resources.jackets.insertOrAssign("1", "https://cdn.test/1.jpg");
        resources.jackets.insertOrAssign("2", "https://cdn.test/2.jpg");
        data.resources = Shared<ResourceData>(resources);
        data.snapshots.emplace(4,
            Shared<Snapshot>(snapshot(4, kPlayer,
                { record(1, "HD", 98.5, 150.0), record(2, "MX", 100.0, 210.0, true), record(123, "SC", 99.9999, 10.0) },
                "PRO DJ III")));
        data.snapshots.emplace(8, Shared<Snapshot>(snapshot(8, kPlayer, {}, std::nullopt)));
        data.snapshots.emplace(6, Shared<Snapshot>(snapshot(6, kPlayer + 1, {}, "THE LORD OF DJMAX")));
    }

    std::optional<DjmaxCardData> build(std::int32_t mode, std::int32_t title = 0,
        std::optional<std::string> pattern = std::nullopt, std::optional<std::int64_t> user = kPlayer) const
    {
        return djmaxCardData(data, { mode, title, std::move(pattern), user }, styles, RadarAxisLook::neutral(), kBase);
    }
};

TEST_F(DjmaxCardBuilderTest, NothingWithoutTheSnapshotOfThisPlayer)
{
    EXPECT_FALSE(build(5).has_value());
    EXPECT_FALSE(build(4, 0, std::nullopt, std::nullopt).has_value());
    EXPECT_FALSE(build(4, 0, std::nullopt, kPlayer + 1).has_value());
    EXPECT_FALSE(build(6).has_value());
}

TEST_F(DjmaxCardBuilderTest, ModeLinesOfTheSamePlayerInKeyModeOrder)
{
    const auto card = build(8);
    ASSERT_TRUE(card);
    ASSERT_EQ(card->input.modes.size(), 2u);
    EXPECT_EQ(card->input.modes[0].mode, 4);
    EXPECT_EQ(card->input.modes[0].klass, "PRO DJ III");
    EXPECT_EQ(card->input.modes[0].rank, QRgb(0xFF3366CC));
    EXPECT_EQ(card->input.modes[1], (DjmaxCardMode { 8, std::nullopt, "", false, std::nullopt }));
    EXPECT_EQ(card->input.main, 8);
    EXPECT_EQ(card->input.name, "Kiri");
}

TEST_F(DjmaxCardBuilderTest, StyleColoursAreOpaqueAndStrict)
{
    struct Case {
        const char* text;
        std::optional<QRgb> color;
    };
    for (const Case& c :
        std::vector<Case> { { "#3366CC", 0xFF3366CC }, { "#80112233", 0xFF112233 }, { "112233", 0xFF112233 },
            { "#zz1122", std::nullopt }, { "#", std::nullopt }, { "", std::nullopt }, { "#12 34", std::nullopt } }) {
        EXPECT_EQ(styleColor(c.text), c.color) << c.text;
    }
    EXPECT_EQ(classColor(styles, "THE LORD OF DJMAX"), QRgb(0xFFFFD700));
    EXPECT_EQ(classColor(styles, "ROOKIE II"), std::nullopt);
    EXPECT_EQ(classColor(styles, "nonsense"), std::nullopt);
}

TEST_F(DjmaxCardBuilderTest, RepresentativeChartFollowsTheChoiceThenTheBestRecord)
{
    struct Case {
        std::int32_t title;
        std::optional<std::string> pattern;
        std::int32_t song;
        std::string expectedPattern;
    };
    for (const Case& c : std::vector<Case> {
             { 0, std::nullopt, 2, "MX" }, // best record by DJ POWER
             { 1, std::nullopt, 1, "HD" }, // chosen song lacks the best record's MX: hardest it has
             { 1, "NM", 1, "NM" }, { 3, "HD", 2, "MX" }, // no 4B chart: the best record's song, its difficulty
             { 999, "SC", 2, "SC" }, // unknown title: best record's song on the chosen SC
         }) {
        const auto card = build(4, c.title, c.pattern);
        ASSERT_TRUE(card && card->input.record) << c.title;
        EXPECT_EQ(card->input.record->title, c.song) << c.title;
        EXPECT_EQ(card->input.record->pattern, c.expectedPattern) << c.title;
    }
}

TEST_F(DjmaxCardBuilderTest, RecordFieldsComeFromThePlayersRecord)
{
    const auto best = build(4);
    ASSERT_TRUE(best && best->input.record);
    const DjmaxCardRecord& record = *best->input.record;
    EXPECT_EQ(record.name, "Second");
    EXPECT_EQ(record.pack, "Portable 1");
    EXPECT_EQ(record.level, 10);
    EXPECT_EQ(record.score, 100.0);
    EXPECT_TRUE(record.perfect);
    EXPECT_TRUE(record.maxCombo);
    EXPECT_EQ(record.badge, QRgb(0xFFFF7278));
    EXPECT_EQ(best->jacket, std::optional<std::string>("https://cdn.test/2.jpg"));

    const auto almost = build(4, 123, "SC");
    ASSERT_TRUE(almost && almost->input.record);
    EXPECT_FALSE(almost->input.record->perfect);
    EXPECT_EQ(almost->input.record->pack, "GONE");
    EXPECT_EQ(almost->input.record->jacket, "https://archive.test/s3/images/jackets/123.jpg");

    const auto unplayed = build(4, 2, "SC");
    ASSERT_TRUE(unplayed && unplayed->input.record);
    EXPECT_FALSE(unplayed->input.record->score.has_value());
    EXPECT_FALSE(unplayed->input.record->djpower.has_value());
    EXPECT_FALSE(unplayed->input.record->maxCombo);
}

TEST_F(DjmaxCardBuilderTest, EmptySnapshotTakesTheFirstSongWithAChartAndBlankPacksAreUnknown)
{
    data.snapshots.erase(6);
    data.snapshots.emplace(6, Shared<Snapshot>(snapshot(6, kPlayer, {}, std::nullopt)));
    const auto card = build(6);
    ASSERT_TRUE(card && card->input.record);
    EXPECT_EQ(card->input.record->title, 2);
    EXPECT_EQ(card->input.record->pattern, "SC");
    EXPECT_TRUE(card->input.radar.empty());
    const auto third = build(6, 3);
    ASSERT_TRUE(third && third->input.record);
    EXPECT_EQ(third->input.record->pack, "未知曲包");
}

TEST_F(DjmaxCardBuilderTest, WithoutACatalogOnlyTheModeLinesRemain)
{
    data.catalog.reset();
    const auto card = build(4);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->input.record.has_value());
    EXPECT_FALSE(card->jacket.has_value());
    EXPECT_TRUE(card->input.radar.empty());
    EXPECT_EQ(card->input.modes.size(), 2u);
}

TEST(DjmaxCardFixtureTest, RadarScoresStayWithinTheirRange)
{
    const AppData data = share_test::fixtureAppData();
    const auto card = djmaxCardData(
        data, { 4, 0, std::nullopt, data.preferences.userNo }, ClassStyles(), RadarAxisLook::neutral(), kBase);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->input.modes.size(), 4u);
    ASSERT_GE(card->input.radar.size(), 3u);
    for (const DjmaxCardAxis& axis : card->input.radar) {
        EXPECT_GE(axis.score, 0);
        EXPECT_LE(axis.score, 150);
    }
}

} // namespace
