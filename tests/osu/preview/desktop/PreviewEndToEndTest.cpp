// Whole previews offscreen with the shipped page in its real view: a generated set downloaded
// from the fake mirror into the real store (or a single picked .osu), served by the real host and
// driven through its load, play, a rate change, a seek and its end, with the sound going nowhere;
// after release no music file remains. The page names its chart to the native audio by its own
// MD5, which the native side checks against OpenSSL's: with a device the music is found.
#include "PreviewWebScene.h"

#include "osu/preview/desktop/DesktopPreviewStorage.h"

#include "osu/preview/NativeMusicPlayer.h"
#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewState.h"

#include "fixtures/osu/FakeOsuSite.h"
#include "fixtures/osu/FakePreviewMirrors.h"

#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include "core/async/SystemClock.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <filesystem>
#include <fstream>

namespace osu::preview {
namespace {

namespace fs = std::filesystem;
using testing_support::FakePreviewMirrors;

/// A device that takes the sound as fast as it plays and throws it away.
class DiscardingOutput final : public AudioOutput {
public:
    [[nodiscard]] bool available() const override { return true; }
    [[nodiscard]] AudioFormat formatFor(AudioFormat wanted) const override { return wanted; }
    [[nodiscard]] std::unique_ptr<AudioStream> open(AudioFormat format, AudioPull& source) override
    {
        return std::make_unique<Stream>(format, source);
    }

private:
    struct Stream final : AudioStream {
        Stream(AudioFormat format, AudioPull& source)
            : buffer(static_cast<std::size_t>(format.sampleRate / 50 * format.channels))
        {
            timer.setInterval(20);
            QObject::connect(&timer, &QTimer::timeout, &timer,
                [this, &source, frames = static_cast<std::size_t>(format.sampleRate / 50)] {
                    static_cast<void>(source.pull(buffer.data(), frames));
                });
        }
        void start() override { timer.start(); }
        void suspend() override { timer.stop(); }
        void setVolume(float) override { }
        [[nodiscard]] bool failed() const override { return false; }
        std::vector<float> buffer;
        QTimer timer;
    };
};

class PreviewEndToEndTest : public ::testing::Test {
protected:
    PreviewEndToEndTest()
    {
        // The link names a difficulty: its set comes from the site's .osu text.
        site_.addChart(50041, FakePreviewMirrors::generated(FakePreviewMirrors::kMania).charts[0].text);
    }

    /// Downloads the generated mania set through the controller.
    void download()
    {
        state_.setInput("https://osu.ppy.sh/beatmapsets/5004#mania/50041");
        state_.download();
        ASSERT_TRUE(testing_support::pumpUntil([this] { return !state_.busy().value(); }, std::chrono::seconds(30)));
        ASSERT_EQ(state_.message().value(), "已使用Sayobot，谱包可在本机预览");
        ASSERT_EQ(state_.beatmapId().value(), 50041);
    }

    static DesktopPreviewPage::Environment environment(std::shared_ptr<AudioOutput> output)
    {
        return DesktopPreviewPage::Environment { PreviewAudio::Environment { core::systemClock(),
            std::make_shared<NativeMusicPlayers>(std::move(output)), previewAudioDirectory(),
            [](std::exception_ptr) {} } };
    }

    [[nodiscard]] static std::size_t musicFiles()
    {
        std::size_t count = 0;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(previewAudioDirectory(), ignored)) {
            count += entry.is_regular_file() ? 1 : 0;
        }
        return count;
    }

    bool loaded()
    {
        return testing_support::pumpUntil([this] { return state_.loaded().value(); }, std::chrono::seconds(30));
    }

    /// Plays, changes the rate, seeks near the end and lets the chart end.
    void drive()
    {
        state_.send("toggle");
        ASSERT_TRUE(testing_support::pumpUntil(
            [this] { return state_.playing().value() && state_.time().value() > 300; }, std::chrono::seconds(10)));

        state_.changeRate(false, 1.5F);
        EXPECT_TRUE(state_.ratePending().value());
        ASSERT_TRUE(
            testing_support::pumpUntil([this] { return !state_.ratePending().value(); }, std::chrono::seconds(10)));
        EXPECT_EQ(state_.rate().value(), 1.5F);
        EXPECT_EQ(state_.rateError().value(), std::nullopt);

        const float nearEnd = state_.duration().value() - 600;
        state_.seek(nearEnd);
        ASSERT_TRUE(
            testing_support::pumpUntil([&] { return state_.time().value() >= nearEnd; }, std::chrono::seconds(10)));
        // Played to its end, the chart stops there.
        ASSERT_TRUE(testing_support::pumpUntil([this] { return !state_.playing().value(); }, std::chrono::seconds(10)));
        EXPECT_EQ(state_.time().value(), state_.duration().value());
    }

    testing_support::ScopedDataHome home_;
    testing_support::FakeOsuSite site_;
    FakePreviewMirrors mirrors_;
    std::shared_ptr<DesktopPreviewStorage> storage_ = std::make_shared<DesktopPreviewStorage>(
        DesktopPreviewStorage::Settings { testing_support::loopbackClient([](core::HttpClientConfig& config) {
                                             config.timeouts(20'000, 5'000, 5'000);
                                             config.ignoreContentLength = true;
                                         }),
            mirrors_.origins(), OsuSite(site_.origin()), core::systemClock(), {} });
    PreviewState state_ { PreviewState::Environment { storage_, {}, {}, core::systemClock(), {} } };
    testing::PreviewWebScene scene_;
};

TEST_F(PreviewEndToEndTest, ThePageListsTheSetAndFollowsTheClockWithoutADevice)
{
    download();
    {
        DesktopPreviewPage page(state_, environment(std::make_shared<NullAudioOutput>()));
        ASSERT_TRUE(scene_.show(page)) << scene_.errors().toStdString();
        ASSERT_TRUE(loaded());
        EXPECT_EQ(state_.message().value(), "已使用Sayobot，谱包可在本机预览") << "the source stays once loaded";
        EXPECT_EQ(state_.difficulties().value(), (std::vector<PreviewDifficulty> { { 0, "mania Normal", 3, 50041 } }));
        EXPECT_GT(state_.duration().value(), 4000.0F);
        EXPECT_TRUE(testing_support::pumpUntil([this] { return state_.drawn().value(); }));
        EXPECT_FALSE(page.host().audio().hasMusic());
        drive();
        page.release();
        EXPECT_TRUE(page.host().audio().closed());
        EXPECT_EQ(state_.attachedView(), nullptr);
    }
    EXPECT_EQ(musicFiles(), 0u);
}

TEST_F(PreviewEndToEndTest, WithADeviceThePagesDigestFindsTheMusicWhichGoesAfterRelease)
{
    download();
    {
        DesktopPreviewPage page(state_, environment(std::make_shared<DiscardingOutput>()));
        ASSERT_TRUE(scene_.show(page));
        ASSERT_TRUE(loaded());
        // The audio takes the chart whose OpenSSL MD5 equals the page's own, and its music with it.
        EXPECT_TRUE(page.host().audio().hasMusic());
        EXPECT_EQ(musicFiles(), 1u);
        drive();
        page.release();
    }
    EXPECT_TRUE(testing_support::pumpUntil([] { return musicFiles() == 0; }));
}

TEST_F(PreviewEndToEndTest, ASingleOsuFilePlaysOnTheSilentClock)
{
    testing_support::TempDir picked;
    const fs::path chart = picked / "single.osu";
    std::ofstream(chart, std::ios::binary)
        << FakePreviewMirrors::generated(FakePreviewMirrors::kEveryMode).charts[1].text;
    state_.applyDocument(PreviewDocument { "single.osu", chart.string() }, false, std::nullopt);
    DesktopPreviewPage page(state_, environment(std::make_shared<DiscardingOutput>()));
    ASSERT_TRUE(scene_.show(page));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(state_.difficulties().value(), (std::vector<PreviewDifficulty> { { 0, "taiko Normal", 1, 50052 } }));
    EXPECT_FALSE(page.host().audio().hasMusic());
    state_.send("toggle");
    ASSERT_TRUE(testing_support::pumpUntil(
        [this] { return state_.playing().value() && state_.time().value() > 500; }, std::chrono::seconds(10)));
}

TEST_F(PreviewEndToEndTest, ANewGenerationTakesOverAndTheOldOneIsHeardNoMore)
{
    download();
    auto first = std::make_unique<DesktopPreviewPage>(state_, environment(std::make_shared<NullAudioOutput>()));
    ASSERT_TRUE(scene_.show(*first));
    ASSERT_TRUE(loaded());
    state_.resetSkin();
    auto second = std::make_unique<DesktopPreviewPage>(state_, environment(std::make_shared<NullAudioOutput>()));
    first->release();
    ASSERT_TRUE(scene_.show(*second));
    first.reset();
    EXPECT_EQ(state_.attachedView(), second->host().ownerToken());
    ASSERT_TRUE(loaded());
    second->release();
}

} // namespace
} // namespace osu::preview
