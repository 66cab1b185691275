#include "osu/ui/presentation/ArtworkSave.h"
#include "osu/ui/presentation/ArtworkPictures.h"
#include "osu/ui/presentation/ArtworkSaver.h"
#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/presentation/OsuPresentationTexts.h"
#include "osu/ui/presentation/PrivateImageAttempts.h"
#include "osu/ui/presentation/desktop/DesktopArtworkPictures.h"

#include "osu/online/OfficialImages.h"

#include "ui/room/ScreenWork.h"

#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include "core/BitmapDecoder.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/FakeOsuAssets.h"
#include "support/LoopbackClient.h"
#include "support/TempDir.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <new>
#include <thread>

namespace osu::ui {
namespace {

namespace fs = std::filesystem;
using testing_support::FakeOsuAssets;

/// Keeps what it is given; refuses it when told to, or waits until the task is cancelled.
class MemoryPictures final : public ArtworkPictures {
public:
    void save(const core::Bytes& png) override
    {
        ++calls;
        if (hold) {
            while (true) {
                core::delay(50);
            }
        }
        if (refuse) {
            throw core::IoError("disk full", false);
        }
        std::lock_guard lock(mutex);
        saved.push_back(png);
    }
    std::atomic<int> calls { 0 };
    std::atomic<bool> refuse { false };
    std::atomic<bool> hold { false };
    std::mutex mutex;
    std::vector<core::Bytes> saved;
};

images::ImageLoaderConfig loaderConfig()
{
    images::ImageLoaderConfig config;
    config.makeClient = [] {
        return testing_support::loopbackClient(
            [](core::HttpClientConfig& client) { client.timeouts(30'000, 5'000, 30'000); });
    };
    return config;
}

class ArtworkSaveTest : public ::testing::Test {
protected:
    ArtworkSaveTest()
    {
        // Larger than the decoder takes.
        assets.server().reply("GET", "/beatmaps/914/covers/cover@2x.jpg",
            { 200, { { "Content-Type", "image/png" } }, [] {
                 const core::Bytes png = FakeOsuAssets::picture(8193, 2, 0xFF808080);
                 return std::string(png.begin(), png.end());
             }() });
    }
    ~ArtworkSaveTest() override
    {
        pictures->hold = false;
        std::thread([this] { scope.cancelAndJoin(); }).join();
    }

    std::string save(const std::optional<std::string>& url)
    {
        return scope
            .async(core::Dispatchers::io(),
                [&] {
                    return saveArtwork(
                        url, hosts,
                        [this](const std::string& address) {
                            const QByteArray bytes = loader->bytes(address);
                            return core::Bytes(bytes.begin(), bytes.end());
                        },
                        *pictures);
                })
            .await();
    }

    FakeOsuAssets assets;
    osu::online::OfficialImages hosts { OsuSite("https://osu.test"), { assets.origin(), "https://a.test" } };
    std::shared_ptr<images::ImageLoader> loader = std::make_shared<images::ImageLoader>(loaderConfig());
    std::shared_ptr<MemoryPictures> pictures = std::make_shared<MemoryPictures>();
    core::Scope scope { [](std::exception_ptr) {} };
};

TEST_F(ArtworkSaveTest, ACoverIsSavedWholeAsAPng)
{
    EXPECT_EQ(save(assets.largeCover(FakeOsuAssets::kCoverSet)), OsuPresentationTexts::artworkSaved().toStdString());
    ASSERT_EQ(pictures->saved.size(), 1u);
    const core::Bitmap saved = core::decodeBitmap(pictures->saved.front(), 4096, 4096);
    EXPECT_EQ(saved.width, FakeOsuAssets::kLargeWidth);
    EXPECT_EQ(saved.height, FakeOsuAssets::kLargeHeight);
    const auto png = pictures->saved.front();
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST_F(ArtworkSaveTest, APathIsSavedFromTheSiteAndOtherHostsAreNeverAsked)
{
    FakeOsuAssets elsewhere;
    EXPECT_EQ(
        save(elsewhere.largeCover(FakeOsuAssets::kCoverSet)), OsuPresentationTexts::artworkSaveFailed().toStdString());
    EXPECT_EQ(save(std::nullopt), OsuPresentationTexts::artworkSaveFailed().toStdString());
    EXPECT_TRUE(elsewhere.paths().empty());
    EXPECT_EQ(pictures->calls.load(), 0);
}

TEST_F(ArtworkSaveTest, WhatIsNotAPictureOrIsTooLargeEndsInTheGeneralText)
{
    EXPECT_EQ(
        save(assets.largeCover(FakeOsuAssets::kNotImageSet)), OsuPresentationTexts::artworkSaveFailed().toStdString());
    EXPECT_EQ(save(assets.largeCover(FakeOsuAssets::kMissingLargeSet)),
        OsuPresentationTexts::artworkSaveFailed().toStdString());
    // Over the decoder's 8192 px: refused from its header, nothing written out.
    EXPECT_EQ(save(assets.origin() + "/beatmaps/914/covers/cover@2x.jpg"),
        OsuPresentationTexts::artworkSaveFailed().toStdString());
    EXPECT_EQ(pictures->calls.load(), 0);
}

TEST_F(ArtworkSaveTest, MemoryRunningOutEndsInTheGeneralTextAndWritesNothing)
{
    const std::string text
        = scope
              .async(core::Dispatchers::io(),
                  [&] {
                      return saveArtwork(
                          assets.largeCover(FakeOsuAssets::kCoverSet), hosts,
                          [](const std::string&) -> core::Bytes { throw std::bad_alloc(); }, *pictures);
                  })
              .await();
    EXPECT_EQ(text, OsuPresentationTexts::artworkSaveFailed().toStdString());
    EXPECT_EQ(pictures->calls.load(), 0);
}

TEST_F(ArtworkSaveTest, AFolderThatRefusesThePictureSaysSo)
{
    pictures->refuse = true;
    EXPECT_EQ(
        save(assets.largeCover(FakeOsuAssets::kCoverSet)), OsuPresentationTexts::artworkWriteFailed().toStdString());
}

TEST(DesktopArtworkPicturesTest, EachSaveIsANewPngInThePicturesFolderAndNothingIsLeftBehind)
{
    testing_support::TempDir home;
    ::ui::ExportFolders folders { home / "Pictures" / "Scorvane", home / "shared", home / "tmp" };
    testing_support::TestClock clock;
    DesktopArtworkPictures pictures(folders, clock);
    const core::Bytes png = FakeOsuAssets::picture(4, 3, 0xFF112233);
    pictures.save(png);
    pictures.save(png);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folders.pictures)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    // The second took the first name's "-2" form: "-" sorts before ".".
    EXPECT_TRUE(names[1].starts_with("Scorvane-artwork-")) << names[1];
    EXPECT_EQ(names[0], names[1].substr(0, names[1].size() - 4) + "-2.png");
    EXPECT_TRUE(fs::is_empty(folders.temporary));
    EXPECT_EQ(core::decodeBitmap(core::Bytes(png), 8, 8).width, 4);
}

TEST(DesktopArtworkPicturesTest, AFolderThatCannotBeMadeFailsWithAnIoError)
{
    testing_support::TempDir home;
    // A file where the folder should be.
    std::ofstream(home / "Pictures") << "x";
    testing_support::TestClock clock;
    DesktopArtworkPictures pictures({ home / "Pictures" / "Scorvane", home / "shared", home / "tmp" }, clock);
    EXPECT_THROW(pictures.save(FakeOsuAssets::picture(2, 2, 0xFF000000)), core::IoError);
    EXPECT_TRUE(fs::is_empty(home / "tmp"));
}

/// The saver on Main, as the detail page drives it.
class ArtworkSaverTest : public ArtworkSaveTest {
protected:
    ArtworkSaverTest()
    {
        saver = std::make_unique<ArtworkSaver>();
        saver->setService(&service);
    }
    ~ArtworkSaverTest() override
    {
        saver.reset();
        pictures->hold = false;
    }

    bool settled()
    {
        return testing_support::pumpUntil([&] { return !saver->work()->busy(); }, std::chrono::seconds(20));
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    images::ImageLoaders loaders { [this] { return loader; } };
    ArtworkService service { { scope, loaders, hosts, pictures, nullptr } };
    std::unique_ptr<ArtworkSaver> saver;
};

TEST_F(ArtworkSaverTest, TheQuestionComesFirstAndTwoConfirmationsSaveOnce)
{
    saver->setUrl(QString::fromStdString(assets.largeCover(FakeOsuAssets::kCoverSet)));
    EXPECT_TRUE(saver->canSave());
    saver->confirm();
    EXPECT_FALSE(saver->work()->busy()) << "no save without the question";
    saver->requestSave();
    EXPECT_TRUE(saver->confirming());
    saver->confirm();
    EXPECT_FALSE(saver->confirming());
    EXPECT_TRUE(saver->work()->busy());
    EXPECT_FALSE(saver->canSave());
    saver->requestSave();
    saver->confirm();
    saver->save(saver->address());
    ASSERT_TRUE(settled());
    EXPECT_EQ(saver->message(), OsuPresentationTexts::artworkSaved());
    EXPECT_EQ(pictures->calls.load(), 1);
    saver->dismissMessage();
    EXPECT_TRUE(saver->message().isEmpty());
}

TEST_F(ArtworkSaverTest, AnAddressOffTheHostsCannotBeSavedAndAnotherAddressClosesTheQuestion)
{
    saver->setUrl(QStringLiteral("https://elsewhere.test/beatmaps/1/covers/cover@2x.jpg"));
    EXPECT_FALSE(saver->canSave());
    saver->requestSave();
    EXPECT_FALSE(saver->confirming());

    saver->setUrl(QString::fromStdString(assets.largeCover(FakeOsuAssets::kCoverSet)));
    saver->requestSave();
    ASSERT_TRUE(saver->confirming());
    saver->setUrl(QString::fromStdString(assets.largeCover(FakeOsuAssets::kMissingLargeSet)));
    EXPECT_FALSE(saver->confirming());
}

TEST_F(ArtworkSaverTest, LeavingMidSaveStopsItWithoutAMessage)
{
    pictures->hold = true;
    saver->setUrl(QString::fromStdString(assets.largeCover(FakeOsuAssets::kCoverSet)));
    saver->requestSave();
    saver->confirm();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return pictures->calls.load() == 1; }, std::chrono::seconds(20)));
    QObject watcher;
    int changes = 0;
    QObject::connect(saver.get(), &ArtworkSaver::changed, &watcher, [&] { ++changes; });
    saver.reset();
    // The routine ends on its cancellation; nothing comes back to Main.
    std::thread([this] { scope.cancelAndJoin(); }).join();
    EXPECT_TRUE(testing_support::pumpUntil([] { return true; }));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(pictures->saved.empty());
}

TEST(PrivateImageAttemptsTest, AMissingLargeCoverFallsBackWithoutTheRetryButton)
{
    const osu::online::OfficialImages hosts(OsuSite("https://osu.test"), { "https://assets.test", "https://a.test" });
    testing_support::TestClock clock;
    core::Scope scope { [](std::exception_ptr) {}, clock };
    images::ImageLoaders loaders { [] { return std::shared_ptr<images::ImageLoader>(); } };
    ArtworkService service({ scope, loaders, hosts, nullptr, nullptr });
    PrivateImageAttempts attempts;
    attempts.setService(&service);
    attempts.setAddress(QStringLiteral("https://assets.test/beatmaps/7/covers/cover@2x.jpg"));
    EXPECT_EQ(attempts.current(), QStringLiteral("https://assets.test/beatmaps/7/covers/cover@2x.jpg"));
    attempts.errored(0, 0);
    EXPECT_EQ(attempts.current(), QStringLiteral("https://assets.test/beatmaps/7/covers/cover.jpg"));
    EXPECT_FALSE(attempts.retryShown());
    attempts.errored(1, 0);
    EXPECT_TRUE(attempts.retryShown());
    attempts.retryAll();
    EXPECT_EQ(attempts.index(), 0);
    EXPECT_EQ(attempts.retry(), 1);
    EXPECT_FALSE(attempts.retryShown());
    // The late failure of the attempt before the retry changes nothing.
    attempts.errored(1, 0);
    attempts.errored(0, 0);
    EXPECT_EQ(attempts.index(), 0);
    EXPECT_FALSE(attempts.failed());

    // One candidate: the button comes at once; none: never.
    attempts.setAddress(QStringLiteral("https://assets.test/beatmaps/7/covers/list.jpg"));
    attempts.errored(0, 0);
    EXPECT_TRUE(attempts.retryShown());
    attempts.setAddress(QStringLiteral("https://elsewhere.test/x.jpg"));
    EXPECT_TRUE(attempts.candidates().isEmpty());
    attempts.errored(0, 0);
    EXPECT_FALSE(attempts.retryShown());
}

} // namespace
} // namespace osu::ui
