#include "CardHarness.h"

#include "osu/ui/profilecard/OsuCardItems.h"

#include "osu/online/OsuCloudAuth.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace osu::ui {
namespace {

using osu::online::Ruleset;
using testing::CardHarness;

constexpr const char* kSuffix = "；已使用成绩页的上次资料";

core::Bytes pngBytes(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return core::Bytes(bytes.begin(), bytes.end());
}

class OsuCardStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.linked());
        world.online->selectMode(Ruleset::Mania);
        world.build();
    }

    /// The page on screen, its data in.
    void open()
    {
        world.showCard();
        ASSERT_TRUE(world.settled());
    }

    CardHarness world;
};

TEST_F(OsuCardStateTest, ModeMinusOneFollowsTheScorePageUntilAChipIsChosen)
{
    open();
    OsuCardController& card = *world.controller;
    EXPECT_EQ(card.ruleset(), Ruleset::Mania);
    ASSERT_TRUE(card.fetch().has_value());
    EXPECT_EQ(card.fetch()->scores.size(), 45U);
    EXPECT_EQ(card.card().input->mode, 3);

    world.online->selectMode(Ruleset::Osu);
    ASSERT_TRUE(
        world.until([&] { return card.fetch() && card.fetch()->key.ends_with(":osu") && !card.fetchLoading(); }));
    EXPECT_TRUE(card.card().ready);
    EXPECT_EQ(card.card().input->mode, 0);
    EXPECT_EQ(card.fetch()->scores.size(), 1U);

    card.chooseMode(3);
    EXPECT_EQ(card.settings().mode, 3);
    world.online->selectMode(Ruleset::Taiko);
    ASSERT_TRUE(world.settled());
    EXPECT_EQ(card.ruleset(), Ruleset::Mania);
}

TEST_F(OsuCardStateTest, APlayerWithoutScoresHasACardWithoutAScore)
{
    world.online->selectMode(Ruleset::Taiko);
    open();
    const OsuCardDerived& card = world.controller->card();
    EXPECT_TRUE(card.ready);
    EXPECT_EQ(card.representative, nullptr);
    EXPECT_FALSE(card.options.score);
    EXPECT_FALSE(card.artwork.has_value());
    EXPECT_FALSE(card.options.cover);
    EXPECT_FALSE(card.input->score.has_value());
    EXPECT_TRUE(world.controller->scoreChoices()->choices().empty());
    const QVariantMap controls = world.controls();
    EXPECT_FALSE(controls.value(QStringLiteral("scoreEnabled")).toBool());
    EXPECT_FALSE(controls.value(QStringLiteral("scorePicker")).toBool());
}

TEST_F(OsuCardStateTest, AScoreIndexPastTheListPicksTheLastAndAModeChipTheFirst)
{
    open();
    OsuCardController& card = *world.controller;
    card.chooseScore(QStringLiteral("99"));
    EXPECT_EQ(card.card().chosenIndex, 44);
    EXPECT_EQ(card.card().input->score->index, 44);
    EXPECT_EQ(world.controls().value(QStringLiteral("scoreValue")).toString(), QStringLiteral("BP45 Galaxy"));
    card.chooseScore(QStringLiteral("2"));
    EXPECT_EQ(card.card().chosenIndex, 2);
    // The chip already selected changes nothing; another one goes back to the first best score.
    card.chooseMode(3);
    EXPECT_EQ(card.settings().mode, -1);
    EXPECT_EQ(card.settings().scoreIndex, 2);
    card.chooseMode(0);
    EXPECT_EQ(card.settings().mode, 0);
    EXPECT_EQ(card.settings().scoreIndex, 0);
}

TEST_F(OsuCardStateTest, ABidThatIsNotAPositiveNumberSaysSoAndLeavesTheFlag)
{
    open();
    OsuCardController& card = *world.controller;
    EXPECT_EQ(card.editBid(QStringLiteral("0")), QStringLiteral("0"));
    card.requestBid();
    EXPECT_EQ(card.bidMessage(), "请输入有效的谱面bid（不是谱包编号）");
    EXPECT_FALSE(card.bidLoading());
    EXPECT_EQ(card.editBid(QStringLiteral("abc")), QString());
    EXPECT_FALSE(world.controls().value(QStringLiteral("bidEnabled")).toBool());
}

TEST_F(OsuCardStateTest, ABidsArtworkBecomesTheBackground)
{
    open();
    OsuCardController& card = *world.controller;
    card.editBid(QStringLiteral("9011"));
    const int revision = card.sourceRevision();
    card.requestBid();
    ASSERT_TRUE(world.until([&] { return !card.bidLoading() && card.bidArtwork().has_value(); }));
    EXPECT_EQ(*card.bidArtwork(), world.assets.largeCover(901));
    EXPECT_EQ(card.settings().backgroundSource, "bid");
    EXPECT_EQ(card.sourceRevision(), revision + 1);
    EXPECT_EQ(card.card().artwork, card.bidArtwork());
    EXPECT_TRUE(world.controls().value(QStringLiteral("bidChip")).toBool());

    // A beatmap that is not there keeps the background.
    card.editBid(QStringLiteral("123456"));
    card.requestBid();
    ASSERT_TRUE(world.until([&] { return !card.bidLoading() && card.bidMessage().has_value(); }));
    EXPECT_EQ(card.bidMessage(), "未能读取该谱面曲绘，原背景已保留");
    EXPECT_EQ(card.settings().backgroundSource, "bid");
}

TEST_F(OsuCardStateTest, ABidAnsweredAfterTheBackgroundChangedIsIgnored)
{
    open();
    OsuCardController& card = *world.controller;
    world.relay->hold();
    card.editBid(QStringLiteral("9011"));
    card.requestBid();
    ASSERT_TRUE(world.until([&] { return card.bidLoading() && world.relay->waiting() == 1; }));
    EXPECT_FALSE(card.card().canRender) << "no rendering while the artwork is looked up";
    card.chooseBackground(QStringLiteral("default"));
    world.relay->release();
    ASSERT_TRUE(world.until([&] { return !card.bidLoading(); }));
    EXPECT_FALSE(card.bidArtwork().has_value());
    EXPECT_EQ(card.settings().backgroundSource, "default");
    EXPECT_FALSE(card.bidMessage().has_value());
}

TEST_F(OsuCardStateTest, ARenewedAuthorisationLetsGoOfARunningBid)
{
    open();
    OsuCardController& card = *world.controller;
    world.relay->hold();
    card.editBid(QStringLiteral("9011"));
    card.requestBid();
    ASSERT_TRUE(world.until([&] { return card.bidLoading() && world.relay->waiting() == 1; }));
    const std::string before = world.online->authKey().value();
    world.relay->setRevision("rev-2");
    ASSERT_TRUE(world.online->cloud()->check());
    ASSERT_TRUE(world.until([&] { return world.online->authKey().value() != before; }));
    ASSERT_TRUE(world.until([&] { return !card.bidLoading() && card.card().ready; }));
    EXPECT_EQ(card.settings().bidText, "");
    EXPECT_EQ(card.settings().backgroundSource, "default");
    world.relay->release();
    ASSERT_TRUE(world.settled());
    EXPECT_TRUE(card.card().canRender) << "the flag does not keep the card from rendering";
    EXPECT_FALSE(card.bidArtwork().has_value());
}

TEST_F(OsuCardStateTest, AFetchReplacedMidWayShowsOnlyTheNewOne)
{
    world.relay->hold("/users/7");
    world.showCard();
    OsuCardController& card = *world.controller;
    ASSERT_TRUE(world.until([&] { return card.fetchLoading() && world.relay->waiting() > 0; }));
    world.online->selectMode(Ruleset::Osu);
    world.relay->release();
    ASSERT_TRUE(world.until([&] { return card.fetch().has_value() && !card.fetchLoading(); }));
    ASSERT_TRUE(world.settled());
    EXPECT_TRUE(card.fetch()->key.ends_with(":osu")) << card.fetch()->key;
    EXPECT_EQ(card.fetch()->scores.size(), 1U);
}

TEST_F(OsuCardStateTest, AFailedFetchFallsBackOnTheScorePagesSnapshot)
{
    world.online->activate();
    ASSERT_TRUE(
        world.until([&] { return !world.online->loading().value() && world.online->scores().value().size() == 20; }));
    world.site.override("/users/7/scores", { 500, "" });
    open();
    OsuCardController& card = *world.controller;
    ASSERT_TRUE(card.fetchMessage().has_value());
    EXPECT_TRUE(card.fetchMessage()->ends_with(kSuffix)) << *card.fetchMessage();
    EXPECT_TRUE(card.fetch()->cached);
    EXPECT_EQ(card.fetch()->scores.size(), 20U);
    EXPECT_EQ(card.fetch()->fetchedAt, world.online->updatedAt().value().value_or(-1));
    EXPECT_TRUE(world.keys().contains(QStringLiteral("profile-card-message")));
    EXPECT_TRUE(world.keys().contains(QStringLiteral("profile-card-preview")));
}

TEST_F(OsuCardStateTest, AFailedFetchWithoutSnapshotShowsTheStatusPanel)
{
    world.site.override("/users/7/scores", { 500, "" });
    world.showCard();
    OsuCardController& card = *world.controller;
    ASSERT_TRUE(world.until([&] { return !card.fetchLoading() && card.fetchMessage().has_value(); }));
    EXPECT_FALSE(card.fetch().has_value());
    EXPECT_FALSE(card.fetchMessage()->ends_with(kSuffix));
    const QStringList keys = world.keys();
    EXPECT_EQ(
        keys.indexOf(QStringLiteral("profile-card-message")) + 1, keys.indexOf(QStringLiteral("profile-card-empty")));
    EXPECT_TRUE(keys.contains(QStringLiteral("profile-card-controls")));
    EXPECT_TRUE(world.controls().value(QStringLiteral("reloadEnabled")).toBool());
}

TEST_F(OsuCardStateTest, AnImportSwitchesToLocalAndItsRemovalBackToDefault)
{
    open();
    OsuCardController& card = *world.controller;
    ASSERT_TRUE(world.until([&] { return card.background() != nullptr && card.background()->loaded(); }));
    card.background()->pick();
    ASSERT_TRUE(world.pendingPick);
    world.pendingPick(pngBytes({ 300, 200 }, QColor(0x30, 0x90, 0x60)), std::nullopt);
    ASSERT_TRUE(world.until([&] { return card.background()->fileName().has_value() && !card.background()->busy(); }));
    EXPECT_EQ(card.settings().backgroundSource, "local");
    EXPECT_TRUE(card.card().options.cover);
    EXPECT_TRUE(world.controls().value(QStringLiteral("localInUse")).toBool());

    card.chooseBackground(QStringLiteral("default"));
    EXPECT_FALSE(world.controls().value(QStringLiteral("localInUse")).toBool());
    card.useLocal();
    EXPECT_EQ(card.settings().backgroundSource, "local");

    card.background()->restoreDefault();
    ASSERT_TRUE(world.until([&] { return !card.background()->fileName().has_value() && !card.background()->busy(); }));
    EXPECT_EQ(card.settings().backgroundSource, "default");
}

TEST_F(OsuCardStateTest, LeavingThePageDropsWhatWasFetchedAndKeepsWhatWasChosen)
{
    open();
    OsuCardController& card = *world.controller;
    card.chooseTheme(0);
    card.setShowDate(true);
    world.leaveCard();
    EXPECT_FALSE(card.fetch().has_value());
    EXPECT_FALSE(card.active());
    EXPECT_EQ(card.background(), nullptr);
    EXPECT_EQ(card.settings().theme, cards::CardTheme::Silver);
    EXPECT_TRUE(card.settings().showDate);
    open();
    EXPECT_TRUE(card.card().ready);
}

TEST_F(OsuCardStateTest, TheChoicesComeBackInTheNextRoom)
{
    open();
    OsuCardController& card = *world.controller;
    card.chooseTheme(1);
    card.chooseLayout(1);
    card.chooseMode(0);
    card.editBid(QStringLiteral("9011"));
    card.setShowDate(true);
    const std::int32_t seed = card.settings().coverSeed;
    world.controller.reset();
    world.build();
    const OsuCardSettings& kept = world.controller->settings();
    EXPECT_EQ(kept.theme, cards::CardTheme::Gold);
    EXPECT_EQ(kept.layout, cards::CardLayout::Landscape);
    EXPECT_EQ(kept.mode, 0);
    EXPECT_EQ(kept.bidText, "9011");
    EXPECT_TRUE(kept.showDate);
    EXPECT_EQ(kept.coverSeed, seed) << "the default cover stays the same";
}

TEST(OsuCardPrivateSourceTest, ThePrivateSourceShowsOnlyItsNoticeAndItsButtonGoesBackToTheCard)
{
    CardHarness world(false, true);
    ASSERT_TRUE(world.linked());
    world.build();
    world.showCard();
    ASSERT_TRUE(world.settled());
    ASSERT_TRUE(world.until([&] { return world.online->veyra()->ready().value(); }));

    world.online->selectSource(true);
    ASSERT_TRUE(world.online->isVeyraActive());
    ASSERT_TRUE(world.until([&] { return world.keys().contains(QStringLiteral("vey-ra-card-unavailable")); }));
    EXPECT_FALSE(world.keys().contains(QStringLiteral("profile-card-controls")));
    EXPECT_FALSE(world.keys().contains(QStringLiteral("profile-card-preview")));
    for (const design::KeyedItem& item : world.controller->items()->items()) {
        if (item.key == QStringLiteral("vey-ra-card-unavailable")) {
            EXPECT_EQ(item.payload.toMap().value(QStringLiteral("text")).toString(),
                QStringLiteral("个人成绩卡片目前支持官方账号，veyra卡片将后续接入。"));
            EXPECT_EQ(
                item.payload.toMap().value(QStringLiteral("action")).toString(), QStringLiteral("切换到官方来源"));
        }
    }

    world.controller->useOfficialSource();
    EXPECT_FALSE(world.online->isVeyraActive());
    ASSERT_TRUE(world.until([&] { return world.keys().contains(QStringLiteral("profile-card-preview")); }));
    EXPECT_FALSE(world.keys().contains(QStringLiteral("vey-ra-card-unavailable")));
}

} // namespace
} // namespace osu::ui
