/*
 * Checks how a card's pictures are chosen, fetched, reduced and dropped, and how the controller's
 * requests run out of time. The picture cases run prepareCardImage or loadCardPicture on a worker
 * of the fixture's scope. The byte source from services() logs an address before fetching it, so a
 * test can compare the image as well as the addresses asked for. The timeout cases use a whole
 * CardHarness whose relay holds requests back, and they move its clock forward instead of waiting
 * in real time.
 */
#include "CardHarness.h"

#include "osu/ui/profilecard/OsuCardArt.h"
#include "osu/ui/profilecard/OsuCardPreparation.h"

#include "ui/cards/CardDataException.h"
#include "ui/cards/CardFonts.h"
#include "ui/cards/CardTextMeasurer.h"
#include "ui/cards/ProfileCardContext.h"

#include "core/async/Dispatchers.h"
#include "core/async/Job.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <fstream>
#include <future>

namespace osu::ui {
namespace {

using testing::CardHarness;

// The buffer writes straight into `bytes`, which is copied out once the PNG is complete. The size
// is free, so tests can make pictures on either side of the loader's limit.
core::Bytes pngOf(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0x40, 0x80, 0xC0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return core::Bytes(bytes.begin(), bytes.end());
}

// The mods repeat HD and include XX, for which the art test below finds no icon, so renders with
// this input also meet a duplicate and a mod without a picture.
OsuCardInput inputWithScore()
{
    OsuCardInput input;
    input.user = 7;
    input.name = "Demo Player";
    input.mode = 3;
    input.score = OsuCardScore { 0, "Sky", "", "", "", 4.0, 300.0, 99.0, 1000, "S", { "HD", "HD", "XX" }, 3 };
    return input;
}

/// The card's pictures against the asset-host fake, through the app's image loader.
class OsuCardPicturesTest : public ::testing::Test {
protected:
    OsuCardPicturesTest()
    {
        exports.loadImage = [](const std::string&, QSize) -> QImage { return {}; };
        exports.memoryBytes = [] { return std::uint64_t(8) << 30; };
        exports.folders = { temp / "p", temp / "s", temp / "t" };
        exports.reveal = [](const std::filesystem::path&) { return false; };
        const core::Bytes avatar = testing_support::FakeOsuAssets::picture(64, 64, 0xFFE0A030);
        // Serves the avatar at /7 and, next, the covers of set 900. Other addresses on the fake
        // need their own setup or one of its built-in failing sets.
        assets.server().reply(
            "GET", "/7", { 200, { { "Content-Type", "image/png" } }, std::string(avatar.begin(), avatar.end()) });
        assets.addCover(900, 0xFF3060C0);
    }

    /// Records each address asked for, then fetches it from the fakes.
    OsuCardPictureServices services()
    {
        // The returned functions and the host pointer refer to this fixture, so the services must
        // not be kept beyond the test.
        return { &hosts,
            [this](const std::string& url) {
                {
                    // The lock covers the log alone and is released before the fetch, so a slow
                    // picture blocks neither another picture's entry nor asked().
                    const std::lock_guard lock(mutex);
                    requested.push_back(url);
                }
                const QByteArray bytes = loaders.get()->bytes(url);
                return core::Bytes(bytes.begin(), bytes.end());
            },
            &testing::readSourceResource };
    }

    /// The card of `inputs` at its design size, drawn on a worker of `scope`.
    QImage render(const OsuCardRenderInputs& inputs, const OsuCardPictureServices& pictures)
    {
        // The worker refers to the platform, the promise and the arguments of this call, so the
        // call stays blocked in result.get() until an image or an exception has been delivered.
        const std::unique_ptr<::ui::B100Platform> platform = ::ui::rememberB100Platform(exports, {});
        std::promise<QImage> done;
        std::future<QImage> result = done.get_future();
        scope.launch(core::Dispatchers::io(), [&] {
            try {
                done.set_value(prepareCardImage(
                    cards::ProfileCardContext(QSize(1080, 1440), measurer, *platform), inputs, pictures));
            } catch (...) {
                // Carries a failure to the waiting thread, where result.get() throws it again.
                // NoInputAsksToConnect depends on this to catch the exception.
                done.set_exception(std::current_exception());
            }
        });
        return result.get();
    }

    // Returns a copy made under the lock, because workers write to the list from their own
    // threads.
    [[nodiscard]] std::vector<std::string> asked()
    {
        const std::lock_guard lock(mutex);
        return requested;
    }

    testing_support::TempDir temp;
    testing_support::FakeOsuAssets assets;
    // The asset fake fills both host places, so its addresses count as official. Site-relative
    // paths are resolved against osu.test, which no fake serves.
    osu::online::OfficialImages hosts { OsuSite("https://osu.test"), { assets.origin(), assets.origin() } };
    images::ImageLoaders loaders { [] {
        images::ImageLoaderConfig config;
        config.makeClient = [] { return testing_support::loopbackClient(); };
        return std::make_shared<images::ImageLoader>(std::move(config));
    } };
    ::ui::DesktopExportServices exports;
    cards::CardTextMeasurer measurer { cards::CardFonts::sansSerif() };
    testing_support::TestClock clock;
    // The handler ignores what escapes a job, so a test that cares about a failure has to pass it
    // through a promise. Time limits inside the jobs follow the test clock given here.
    core::Scope scope { [](std::exception_ptr) {}, clock };
    std::mutex mutex;
    std::vector<std::string> requested;
};

TEST_F(OsuCardPicturesTest, WithoutCoverAndScoreOnlyTheAvatarIsRequested)
{
    OsuCardRenderInputs inputs;
    inputs.input = inputWithScore();
    // Score, cover and date are all off. The artwork and score cover below are still valid
    // addresses, so only the options can keep them from being requested.
    inputs.options = { false, false, false };
    inputs.avatar = assets.origin() + "/7";
    inputs.artwork = assets.largeCover(900);
    inputs.scoreCover = assets.largeCover(900);
    const QImage card = render(inputs, services());
    EXPECT_EQ(card.size(), QSize(1080, 1440));
    EXPECT_EQ(asked(), (std::vector<std::string> { assets.origin() + "/7" }));
}

TEST_F(OsuCardPicturesTest, PicturesOffTheOfficialHostsAreNeverRequested)
{
    OsuCardRenderInputs inputs;
    // The options stay at their defaults, with score and cover on, so the addresses below are
    // refused for what they are and not because nobody wants them.
    inputs.input = inputWithScore();
    inputs.avatar = "https://evil.test/7";
    inputs.artwork = "http://" + assets.origin().substr(8) + "/beatmaps/900/covers/cover@2x.jpg";
    inputs.scoreCover = "/beatmaps/900/covers/cover@2x.jpg";
    EXPECT_FALSE(render(inputs, services()).isNull());
    // The site-relative cover is made absolute against the site, which the test has none of.
    EXPECT_EQ(asked(), (std::vector<std::string> { "https://osu.test/beatmaps/900/covers/cover@2x.jpg" }));
    EXPECT_TRUE(assets.paths().empty());
}

TEST_F(OsuCardPicturesTest, AMissingOrUnreadableCoverIsLeftOut)
{
    OsuCardRenderInputs inputs;
    inputs.input = inputWithScore();
    inputs.artwork = assets.largeCover(testing_support::FakeOsuAssets::kMissingLargeSet);
    inputs.scoreCover = assets.largeCover(testing_support::FakeOsuAssets::kNotImageSet);
    EXPECT_FALSE(render(inputs, services()).isNull());
    // Both covers are asked for and both fail, one missing and one not an image, yet the card is
    // drawn. No avatar address is set, so two is the full count.
    EXPECT_EQ(asked().size(), 2U);
}

TEST_F(OsuCardPicturesTest, APictureThatNeverAnswersIsDroppedAfterTenSeconds)
{
    OsuCardRenderInputs inputs;
    inputs.input = inputWithScore();
    // With the cover off, the score cover is the one picture wanted, so a single waiter on the
    // clock is expected below.
    inputs.options = { true, false, false };
    inputs.scoreCover = assets.largeCover(900);
    OsuCardPictureServices pictures = services();
    // It answers only to its cancellation.
    pictures.bytes = [](const std::string&) -> core::Bytes {
        std::mutex gate;
        std::condition_variable_any never;
        std::unique_lock lock(gate);
        // The condition is false forever, so notifications cannot end this wait, only the stop
        // token can. The final throw leaves no path that returns bytes.
        never.wait(lock, core::currentStopToken(), [] { return false; });
        core::ensureActive();
        throw core::Cancelled();
    };
    // render() blocks its caller, so it runs on another thread while this one moves the clock.
    std::future<QImage> card = std::async(std::launch::async, [&] { return render(inputs, pictures); });
    // The limit must already be waiting on the clock. If the clock moved first, the limit would be
    // counted from the later time and would not run out.
    ASSERT_TRUE(clock.awaitWaiters(1));
    clock.advanceBy(kCardPictureLimitMillis + 1);
    ASSERT_EQ(card.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(card.get().size(), QSize(1080, 1440));
}

TEST_F(OsuCardPicturesTest, OversizedAndUndecodablePicturesAreLeftOutWithoutDecoding)
{
    struct Case {
        const char* name;
        core::Bytes bytes;
    };
    // 8193 × 1 has few pixels and few bytes, so it is refused for the length of its side. The
    // other two cases hold bytes that no decoder can read as a picture.
    for (const Case& c : std::vector<Case> { { "8193 wide", pngOf({ 8193, 1 }) },
             { "not a picture", core::Bytes { 1, 2, 3, 4, 5 } }, { "empty", core::Bytes {} } }) {
        const core::Bytes served = c.bytes;
        std::promise<QImage> done;
        std::future<QImage> result = done.get_future();
        scope.launch(core::Dispatchers::io(), [&] {
            done.set_value(
                loadCardPicture(assets.largeCover(900), 2160, hosts, [&](const std::string&) { return served; }));
        });
        EXPECT_TRUE(result.get().isNull()) << c.name;
    }
    // Within the cap, a picture is reduced to the side asked for.
    std::promise<QImage> done;
    std::future<QImage> result = done.get_future();
    scope.launch(core::Dispatchers::io(), [&] {
        // Fitting 1800 × 500 to exactly 480 would give a height of about 133. The expected size is
        // a clean quarter instead: a third is 600 wide, still over 480, while a quarter is 450 ×
        // 125.
        done.set_value(loadCardPicture(assets.largeCover(900), 480, hosts, [&](const std::string&) {
            return pngOf({ 1800, 500 });
        }));
    });
    EXPECT_EQ(result.get().size(), QSize(450, 125));
}

TEST_F(OsuCardPicturesTest, ALocalBackgroundRemovedBeforeTheRenderLeavesNone)
{
    const std::filesystem::path picture = temp / "local.png";
    {
        const core::Bytes bytes = pngOf({ 400, 300 });
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the render reads it.
        std::ofstream(picture, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    OsuCardRenderInputs inputs;
    inputs.input = inputWithScore();
    inputs.localBackground = true;
    inputs.localFile = picture;
    const QImage with = render(inputs, services());
    std::filesystem::remove(picture);
    // The inputs are unchanged and still name the removed file, so the difference between the
    // images comes from the missing picture alone.
    const QImage without = render(inputs, services());
    EXPECT_FALSE(without.isNull());
    EXPECT_NE(with, without);
    EXPECT_TRUE(asked().empty()) << "a local background fetches nothing";
}

TEST_F(OsuCardPicturesTest, NoInputAsksToConnect)
{
    try {
        (void)render(OsuCardRenderInputs {}, services());
        FAIL() << "a card without input";
    } catch (const cards::CardDataException& failure) {
        EXPECT_EQ(failure.message(), "请先连接 osu! 官网账号");
    }
}

TEST(OsuCardArtTest, EachModIconOnceAndNoneForAModWithoutOne)
{
    // Four names give two icons: the second HD adds nothing and XX has none.
    const OsuCardArt art = osuCardArt({ "HD", "HD", "XX", "DT" }, &testing::readSourceResource);
    EXPECT_EQ(art.modIcons.size(), 2U);
    EXPECT_TRUE(art.modIcons.contains("HD"));
    EXPECT_TRUE(art.modIcons.contains("DT"));
    EXPECT_EQ(art.modeIcons.size(), 4U);
    EXPECT_EQ(std::max(art.logo.width(), art.logo.height()), kCardLogoSide);
    EXPECT_FALSE(art.appIcon.isNull());
    // A resource that cannot be read is passed on as an exception, even with no mods asked for,
    // unlike a mod that merely has no icon.
    EXPECT_THROW((void)osuCardArt({}, [](std::string_view) -> std::string { throw std::runtime_error("gone"); }),
        std::runtime_error);
}

// Linking happens in SetUp because ASSERT_TRUE cannot be used in a constructor. Showing the card
// is left to the tests, since one of them must hold a request before the first fetch starts.
class OsuCardTimeoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.linked());
        world.online->selectMode(osu::online::Ruleset::Mania);
        world.build();
    }

    CardHarness world { true };
};

TEST_F(OsuCardTimeoutTest, AProfileFetchPastThirtyFiveSecondsTimesOut)
{
    world.relay->hold("/users/7/scores");
    world.showCard();
    // The clock may move only once the request is held. The step that follows is one millisecond
    // past the limit of 35 seconds.
    ASSERT_TRUE(world.until([&] { return world.relay->waiting() == 1; }));
    world.clock.advanceBy(35'001);
    OsuCardController& card = *world.controller;
    ASSERT_TRUE(world.until([&] { return !card.fetchLoading() && card.fetchMessage().has_value(); }));
    EXPECT_EQ(card.fetchMessage(), "获取超时");
    EXPECT_FALSE(card.fetch().has_value());
}

TEST_F(OsuCardTimeoutTest, ABidLookupPastFifteenSecondsKeepsTheBackground)
{
    world.showCard();
    OsuCardController& card = *world.controller;
    // The card must finish loading before the relay starts holding, or the profile fetch would be
    // caught instead of the lookup.
    ASSERT_TRUE(world.until([&] { return !card.fetchLoading() && card.card().ready; }));
    world.relay->hold();
    card.editBid(QStringLiteral("9011"));
    card.requestBid();
    ASSERT_TRUE(world.until([&] { return world.relay->waiting() == 1; }));
    world.clock.advanceBy(15'001);
    ASSERT_TRUE(world.until([&] { return !card.bidLoading(); }));
    EXPECT_EQ(card.bidMessage(), "读取谱面超时，原背景已保留");
    EXPECT_EQ(card.settings().backgroundSource, "default");
}

} // namespace
} // namespace osu::ui
