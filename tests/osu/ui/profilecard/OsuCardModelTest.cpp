#include "osu/ui/profilecard/OsuCardModel.h"
#include "osu/ui/profilecard/OsuCardItems.h"

#include "osu/online/OfficialImages.h"

#include <gtest/gtest.h>

namespace osu::ui {
namespace {

using osu::online::OsuScore;

const osu::online::OfficialImages& hosts()
{
    static const osu::online::OfficialImages images { OsuSite("https://osu.test"),
        { "https://assets.test", "https://a.test" } };
    return images;
}

OsuScore scoreOn(std::int64_t set, std::string title)
{
    OsuScore score;
    score.map.title = std::move(title);
    score.map.creator = "tarn";
    score.map.version = "Insane";
    score.map.artist = "Demo Artist";
    score.map.cover = "https://assets.test/beatmaps/" + std::to_string(set) + "/covers/cover@2x.jpg";
    score.mods = "HD DT";
    score.mode = 3;
    return score;
}

OsuCardFetch fetchOf(std::vector<OsuScore> scores)
{
    OsuCardFetch fetch;
    fetch.key = "cloud:true:rev-1:7:mania";
    fetch.player.id = 7;
    fetch.player.name = "Demo Player";
    fetch.player.avatar = "https://a.test/7";
    fetch.scores = std::move(scores);
    fetch.fetchedAt = 1000;
    return fetch;
}

struct World {
    OsuCardFetch fetch;
    OsuCardLists lists;
    OsuCardFacts facts;

    explicit World(std::vector<OsuScore> scores)
        : fetch(fetchOf(std::move(scores)))
        , lists(osuCardLists(fetch.scores, hosts()))
    {
        facts.fetch = &fetch;
        facts.fetchKey = fetch.key;
        facts.ruleset = 3;
        facts.backgroundLoaded = true;
    }

    [[nodiscard]] OsuCardDerived derive(const OsuCardSettings& settings) const
    {
        return deriveOsuCard(settings, facts, lists, hosts());
    }
};

TEST(OsuCardModelTest, ChooserEntriesAndDistinctDefaultCovers)
{
    World world({ scoreOn(900, "Sky"), scoreOn(901, "Night"), scoreOn(900, "Sky 2"), scoreOn(902, "Blue") });
    ASSERT_EQ(world.lists.choices.size(), 4U);
    EXPECT_EQ(world.lists.choices[2], (cards::CardChoice { "2", "Sky 2", "BP3 · tarn · Insane", "Demo Artist" }));
    EXPECT_EQ(world.lists.defaultCovers,
        (std::vector<std::string> { "https://assets.test/beatmaps/900/covers/cover@2x.jpg",
            "https://assets.test/beatmaps/901/covers/cover@2x.jpg",
            "https://assets.test/beatmaps/902/covers/cover@2x.jpg" }));
    // A cover off the official hosts is left out.
    OsuScore elsewhere = scoreOn(903, "Elsewhere");
    elsewhere.map.cover = "https://evil.test/cover.jpg";
    EXPECT_TRUE(osuCardLists({ elsewhere }, hosts()).defaultCovers.empty());
}

TEST(OsuCardModelTest, TheSeedPicksTheDefaultCoverModuloTheirCount)
{
    World world({ scoreOn(900, "A"), scoreOn(901, "B"), scoreOn(902, "C") });
    OsuCardSettings settings;
    for (const auto& [seed, set] : std::vector<std::pair<int, int>> { { 0, 900 }, { 4, 901 }, { 999'998, 902 } }) {
        settings.coverSeed = seed;
        EXPECT_EQ(world.derive(settings).artwork,
            "https://assets.test/beatmaps/" + std::to_string(set) + "/covers/cover@2x.jpg")
            << seed;
    }
    World one({ scoreOn(900, "A"), scoreOn(900, "A again") });
    settings.coverSeed = 777;
    EXPECT_EQ(one.derive(settings).artwork, "https://assets.test/beatmaps/900/covers/cover@2x.jpg");
}

TEST(OsuCardModelTest, BackgroundSourcesAndTheCoverOption)
{
    World world({ scoreOn(900, "A"), scoreOn(901, "B") });
    world.facts.bidArtwork = "https://assets.test/beatmaps/950/covers/cover@2x.jpg";
    struct Case {
        std::string source;
        int index;
        bool file;
        std::optional<std::string> artwork;
        bool cover;
    };
    for (const Case& c : std::vector<Case> {
             { "best", 1, false, "https://assets.test/beatmaps/901/covers/cover@2x.jpg", true },
             { "best", 2, false, std::nullopt, false },
             { "best", -1, false, std::nullopt, false },
             { "bid", 0, false, "https://assets.test/beatmaps/950/covers/cover@2x.jpg", true },
             { "local", 0, false, std::nullopt, false },
             { "local", 0, true, std::nullopt, true },
             { "default", 0, false, "https://assets.test/beatmaps/900/covers/cover@2x.jpg", true },
         }) {
        OsuCardSettings settings;
        settings.backgroundSource = c.source;
        settings.backgroundIndex = c.index;
        world.facts.backgroundFile = c.file ? std::optional<std::string>("a.png") : std::nullopt;
        const OsuCardDerived card = world.derive(settings);
        EXPECT_EQ(card.artwork, c.artwork) << c.source << c.index;
        EXPECT_EQ(card.options.cover, c.cover) << c.source << c.index;
    }
    OsuCardSettings hidden;
    hidden.showCover = false;
    EXPECT_FALSE(world.derive(hidden).options.cover);
}

TEST(OsuCardModelTest, TheCardIsReadyOnlyForItsKeyAndRendersOnlyWhenIdle)
{
    World world({ scoreOn(900, "A") });
    OsuCardSettings settings;
    OsuCardDerived card = world.derive(settings);
    EXPECT_TRUE(card.ready);
    EXPECT_TRUE(card.canRender);
    ASSERT_TRUE(card.renderKey.has_value());
    EXPECT_EQ(card.input->score->mods, (std::vector<std::string> { "HD", "DT" }));

    const std::string key = *card.renderKey;
    settings.theme = cards::CardTheme::Gold;
    EXPECT_NE(*world.derive(settings).renderKey, key) << "the theme is part of the key";

    for (const auto& change : std::vector<std::function<void(OsuCardFacts&)>> {
             [](OsuCardFacts& f) { f.reloadRequest = 1; }, [](OsuCardFacts& f) { f.fetchLoading = true; },
             [](OsuCardFacts& f) { f.bidLoading = true; }, [](OsuCardFacts& f) { f.backgroundLoaded = false; },
             [](OsuCardFacts& f) { f.backgroundImporting = true; } }) {
        World busy({ scoreOn(900, "A") });
        change(busy.facts);
        EXPECT_FALSE(busy.derive(settings).canRender);
        EXPECT_TRUE(busy.derive(settings).ready);
    }
    world.facts.fetchKey = "cloud:true:rev-1:7:osu";
    card = world.derive(settings);
    EXPECT_FALSE(card.ready);
    EXPECT_FALSE(card.input.has_value());
    EXPECT_FALSE(card.renderKey.has_value());
    EXPECT_FALSE(card.artwork.has_value());
}

TEST(OsuCardModelTest, RulesetsAndFetchKeys)
{
    using osu::online::Ruleset;
    EXPECT_EQ(cardRuleset(-1, Ruleset::Taiko), Ruleset::Taiko);
    EXPECT_EQ(cardRuleset(3, Ruleset::Taiko), Ruleset::Mania);
    EXPECT_EQ(cardRuleset(7, Ruleset::Taiko), Ruleset::Osu);
    EXPECT_EQ(cardFetchKey("cloud:true:rev-1:7", Ruleset::Catch), "cloud:true:rev-1:7:fruits");
}

TEST(OsuCardModelTest, TheBidFieldKeepsDigitsAndTheFirstEighteen)
{
    struct Case {
        std::string typed;
        std::string kept;
    };
    for (const Case& c : std::vector<Case> {
             { "1234567890123456789012345", "123456789012345678" },
             { "12a3b4", "1234" },
             { "abc", "" },
             { " 42 ", "42" },
             { "٣٤", "٣٤" },
             { "", "" },
         }) {
        EXPECT_EQ(bidDigits(c.typed), c.kept) << c.typed;
    }
}

TEST(OsuCardModelTest, ABidIsAPositiveBaseTenNumberOnceTrimmed)
{
    struct Case {
        std::string text;
        std::optional<std::int64_t> id;
    };
    for (const Case& c :
        std::vector<Case> { { " 123 ", 123 }, { "0", std::nullopt }, { "000", std::nullopt }, { "abc", std::nullopt },
            { "", std::nullopt }, { "   ", std::nullopt }, { "12 3", std::nullopt }, { "٣", 3 },
            { "999999999999999999", 999'999'999'999'999'999 }, { "99999999999999999999", std::nullopt } }) {
        EXPECT_EQ(bidNumber(c.text), c.id) << c.text;
    }
}

TEST(OsuCardControlsTest, TheControlsFollowTheCard)
{
    World world({ scoreOn(900, "Sky"), scoreOn(901, "Night"), scoreOn(902, "Blue") });
    OsuCardSettings settings;
    settings.scoreIndex = 2;
    OsuCardControlFacts facts { &world.fetch, "cloud:true:rev-1:7", 3, std::nullopt, std::nullopt, false, false };
    OsuCardControlsView view = osuCardControls(settings, world.derive(settings), facts);
    EXPECT_TRUE(view.scorePicker);
    EXPECT_EQ(view.scoreValue, "BP3 Blue");
    EXPECT_EQ(view.bestValue, "搜索本人最佳成绩");
    EXPECT_FALSE(view.bidEnabled);
    EXPECT_FALSE(view.bidChip);
    EXPECT_EQ(view.bidButton, "使用此bid曲绘");

    settings.backgroundSource = "best";
    settings.backgroundIndex = 3;
    EXPECT_EQ(osuCardControls(settings, world.derive(settings), facts).bestValue, "未选择");
    settings.backgroundIndex = 1;
    EXPECT_EQ(osuCardControls(settings, world.derive(settings), facts).bestValue, "Night");

    settings.bidText = "9011";
    facts.bidArtwork = "https://assets.test/x.jpg";
    view = osuCardControls(settings, world.derive(settings), facts);
    EXPECT_TRUE(view.bidEnabled);
    EXPECT_TRUE(view.bidChip);
    facts.bidLoading = true;
    view = osuCardControls(settings, world.derive(settings), facts);
    EXPECT_FALSE(view.bidEnabled);
    EXPECT_EQ(view.bidButton, "正在获取曲绘…");
    facts.bidLoading = false;
    facts.fetchLoading = true;
    view = osuCardControls(settings, world.derive(settings), facts);
    EXPECT_FALSE(view.modesEnabled);
    EXPECT_FALSE(view.bidEnabled);
    EXPECT_FALSE(view.reloadEnabled);

    settings.showScore = false;
    view = osuCardControls(settings, world.derive(settings), facts);
    EXPECT_FALSE(view.scoreChecked);
    EXPECT_TRUE(view.scoreEnabled);
    EXPECT_FALSE(view.scorePicker);
}

TEST(OsuCardItemsTest, TheRowsOfEachState)
{
    const auto keys = [](const OsuCardPage& page) {
        QStringList list;
        for (const design::KeyedItem& item : osuCardItems(page)) {
            list.append(item.key);
        }
        return list;
    };
    EXPECT_EQ(keys({ std::nullopt, true, false, {} }),
        (QStringList { QStringLiteral("osu-heading"), QStringLiteral("profile-card-preview"),
            QStringLiteral("profile-card-actions"), QStringLiteral("profile-card-controls"),
            QStringLiteral("osu-navigation-clearance") }));
    EXPECT_EQ(keys({ std::string("获取超时"), false, false, {} }),
        (QStringList { QStringLiteral("osu-heading"), QStringLiteral("profile-card-message"),
            QStringLiteral("profile-card-empty"), QStringLiteral("profile-card-controls"),
            QStringLiteral("osu-navigation-clearance") }));
    // The private server as the score source leaves only its notice, whatever the card's state.
    EXPECT_EQ(keys({ std::string("获取超时"), true, true, {}, true }),
        (QStringList { QStringLiteral("osu-heading"), QStringLiteral("vey-ra-card-unavailable"),
            QStringLiteral("osu-navigation-clearance") }));
    const QList<design::KeyedItem> busy = osuCardItems({ std::nullopt, false, true, {} });
    EXPECT_TRUE(busy[1].payload.toMap().value(QStringLiteral("busy")).toBool());
    EXPECT_EQ(busy[1].payload.toMap().value(QStringLiteral("text")).toString(),
        QStringLiteral("暂时无法获取 osu! 资料 · 请检查网络或官网授权后重试"));
}

} // namespace
} // namespace osu::ui
