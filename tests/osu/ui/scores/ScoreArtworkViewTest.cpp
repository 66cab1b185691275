#include "osu/ui/presentation/ScoreArtworkView.h"
#include "osu/ui/presentation/ArtworkCache.h"
#include "osu/ui/presentation/ArtworkService.h"

#include "osu/online/OfficialImages.h"

#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/FakeOsuAssets.h"
#include "support/LoopbackClient.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QQmlParserStatus>
#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <thread>

namespace osu::ui {
namespace {

using testing_support::FakeOsuAssets;

/// A set whose large cover answers only once the test lets it.
constexpr std::int64_t kHeldSet = 930;

class ScoreArtworkViewTest : public ::testing::Test {
protected:
    ScoreArtworkViewTest()
    {
        assets.server().on("GET", "/beatmaps/930/covers/cover@2x.jpg", [this](const auto&) {
            asked = true;
            while (!released) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            const core::Bytes png = FakeOsuAssets::picture(64, 32, 0xFF3366CC);
            testing_support::Reply reply;
            reply.headers = { { "Content-Type", "image/png" } };
            reply.body.assign(png.begin(), png.end());
            return reply;
        });
        view.setService(&service);
        view.setSize({ 320, 120 });
        // As QML makes it.
        auto& status = static_cast<QQmlParserStatus&>(view);
        status.classBegin();
        status.componentComplete();
    }
    ~ScoreArtworkViewTest() override
    {
        released = true;
        std::thread([this] { scope.cancelAndJoin(); }).join();
    }

    static images::ImageLoaderConfig loaderConfig()
    {
        images::ImageLoaderConfig config;
        config.makeClient = [] { return testing_support::loopbackClient(); };
        return config;
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    FakeOsuAssets assets;
    std::atomic<bool> asked { false };
    std::atomic<bool> released { false };
    osu::online::OfficialImages hosts { OsuSite("https://osu.test"), { assets.origin(), assets.origin() } };
    images::ImageLoaders loaders { [] { return std::make_shared<images::ImageLoader>(loaderConfig()); } };
    ArtworkCache cache;
    core::Scope scope { core::Scope::failuresHandledByTasks() };
    ArtworkService service { { scope, loaders, hosts, nullptr, &cache } };
    ScoreArtworkView view;
};

TEST_F(ScoreArtworkViewTest, TheArtworkOfAnAddressLeftBehindNeverShows)
{
    QSignalSpy failures(&view, &ScoreArtworkView::failedChange);
    view.setUrl(QString::fromStdString(assets.largeCover(kHeldSet)));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return asked.load(); }, std::chrono::seconds(20)));

    // The card moves on to a picture that does not load before the first answers.
    view.setUrl(QString::fromStdString(assets.origin() + "/beatmaps/931/covers/cover@2x.jpg"));
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return !failures.isEmpty() && failures.last().at(0).toBool(); }, std::chrono::seconds(20)));

    released = true;
    std::thread([this] { scope.cancelAndJoin(); }).join();
    EXPECT_TRUE(testing_support::pumpUntil([] { return true; }));
    EXPECT_FALSE(view.loaded());
}

TEST_F(ScoreArtworkViewTest, AnAllowedAddressShowsItsArtwork)
{
    view.setUrl(QString::fromStdString(assets.largeCover(FakeOsuAssets::kCoverSet)));
    EXPECT_TRUE(testing_support::pumpUntil([&] { return view.loaded(); }, std::chrono::seconds(20)));
}

} // namespace
} // namespace osu::ui
