#include "PreviewHarness.h"

#include "osu/preview/PreviewDownloadFailure.h"
#include "osu/preview/PreviewFailure.h"

#include "core/HttpTransportFailure.h"
#include "core/async/CurrentJob.h"

#include <stdexcept>

namespace osu::preview {
namespace {

using testing::PreviewHarness;

const PreviewDocument kSet { "谱包 77.osz", "/cache/osu-preview/set-77.osz" };

class PreviewDownloadTest : public PreviewHarness {
protected:
    PreviewDownloadTest()
        : PreviewHarness({}, PreviewLimits { 150, 50'000, 120'000 })
    {
    }

    /// Runs Main until the download has ended.
    bool finish()
    {
        return main_.loop.runUntil([this] { return !state_.busy().value(); });
    }

    static testing_support::FakePreviewStorage::Failure rateLimited(std::string retryAfter)
    {
        return [retryAfter] { throw PreviewDownloadFailure(429, retryAfter, 0); };
    }
};

TEST_F(PreviewDownloadTest, TextThatNamesNoBeatmapStartsNothing)
{
    state_.setInput("hello");
    state_.download();
    EXPECT_EQ(state_.message().value(), "请输入谱面链接、谱包链接或数字 bid");
    EXPECT_FALSE(state_.busy().value());
    EXPECT_EQ(state_.downloadGeneration(), 0);
}

TEST_F(PreviewDownloadTest, ACachedSetIsUsedWithoutAMirror)
{
    storage_->addCached(77, kSet);
    state_.setInput("https://osu.ppy.sh/beatmapsets/77");
    state_.download();
    EXPECT_TRUE(state_.busy().value());
    EXPECT_EQ(state_.progress().value(), "正在获取谱包信息…");
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "已使用本机缓存，谱包可在本机预览");
    EXPECT_EQ(state_.document().value(), kSet);
    EXPECT_EQ(state_.setId(), 77);
    EXPECT_EQ(state_.progress().value(), "");
    EXPECT_TRUE(storage_->downloads().empty());
    EXPECT_EQ(state_.reloadCount().value(), 1);
}

TEST_F(PreviewDownloadTest, WhereTheSetCameFromStaysOnceThePageHasLoadedIt)
{
    storage_->addCached(77, kSet);
    state_.setInput("https://osu.ppy.sh/beatmapsets/77");
    state_.download();
    ASSERT_TRUE(finish());
    loadPage();
    EXPECT_EQ(state_.message().value(), "已使用本机缓存，谱包可在本机预览");
    state_.choose(1);
    loadPage();
    EXPECT_EQ(state_.message().value(), std::nullopt) << "only the first load after the download keeps it";
}

TEST_F(PreviewDownloadTest, WhatThePageSaysOfAFreshSetWinsOverWhereItCameFrom)
{
    storage_->addCached(77, kSet);
    state_.setInput("https://osu.ppy.sh/beatmapsets/77");
    state_.download();
    ASSERT_TRUE(finish());
    attachPage();
    state_.receive(R"({"type":"loaded","scene":)" + std::to_string(state_.scene().value())
        + R"(,"duration":60000,"difficulties":[],"message":"系统无法解码此音乐，请换用其他谱包"})");
    EXPECT_EQ(state_.message().value(), "系统无法解码此音乐，请换用其他谱包");

    // A notice of the page still goes before the next load's own words.
    state_.receive(
        R"({"type":"notice","scene":)" + std::to_string(state_.scene().value()) + R"(,"message":"音频准备中"})");
    state_.receive(R"({"type":"loaded","scene":)" + std::to_string(state_.scene().value())
        + R"(,"duration":60000,"difficulties":[],"message":"系统无法解码此音乐，请换用其他谱包"})");
    EXPECT_EQ(state_.message().value(), "音频准备中");
}

TEST_F(PreviewDownloadTest, ALimitedFirstMirrorGivesWayAndIsSkippedUntilItsTime)
{
    storage_->fail(PreviewSource::Sayobot, rateLimited("120"));
    storage_->answer(PreviewSource::Nerinyan, kSet);
    state_.setInput("77");
    storage_->addBeatmap(77, 77);
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "已使用Nerinyan，谱包可在本机预览");
    EXPECT_EQ(storage_->downloads(), (std::vector<PreviewSource> { PreviewSource::Sayobot, PreviewSource::Nerinyan }));

    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(storage_->downloads().size(), 3u) << "the limited mirror is not asked again";
    EXPECT_EQ(storage_->downloads().back(), PreviewSource::Nerinyan);

    // The limit is a monotonic deadline: the wall clock going back does not extend it.
    main_.clock.setWallMillis(0);
    main_.loop.advanceBy(120'000);
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(storage_->downloads()[3], PreviewSource::Sayobot);
}

TEST_F(PreviewDownloadTest, AChosenLimitedMirrorSaysSo)
{
    storage_->fail(PreviewSource::Sayobot, rateLimited("abc"));
    state_.setSource(PreviewSource::Sayobot);
    state_.setInput("/s/77");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "Sayobot：来源限流，请稍后重试（HTTP 429），约 1 分钟后可重试");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "Sayobot：仍在限流等待期，约 1 分钟后可重试");

    // The limit is the mirror's: another set waits as long, and the wait shrinks as time passes.
    main_.loop.advanceBy(31'500);
    state_.setInput("/s/78");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "Sayobot：仍在限流等待期，约 29 秒后可重试");
    EXPECT_EQ(storage_->downloads().size(), 1u);
}

TEST(PreviewRetryWaitTest, SaysWhenAMirrorMayBeAskedAgainRoundedUp)
{
    const std::pair<std::int64_t, const char*> cases[] {
        { 0, "约 1 秒后可重试" },
        { 1'200, "约 2 秒后可重试" },
        { 59'001, "约 60 秒后可重试" },
        { 60'000, "约 1 分钟后可重试" },
        { 60'001, "约 2 分钟后可重试" },
        { 3'599'000, "约 60 分钟后可重试" },
        { 3'600'000, "约 1 小时后可重试" },
        { 3'600'001, "约 2 小时后可重试" },
    };
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(retryWaitText(left), text) << left;
    }
}

TEST_F(PreviewDownloadTest, FailuresBecomeOneLinePerMirror)
{
    storage_->fail(PreviewSource::Sayobot, [] { throw PreviewFailure("来源返回了错误页面，未取得谱包"); });
    storage_->fail(PreviewSource::Nerinyan, [] { throw core::HttpTransportFailure(6, "Couldn't resolve host name"); });
    state_.setInput("/s/77");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(
        state_.message().value(), "Sayobot：来源返回了错误页面，未取得谱包\nNerinyan：无法连接下载来源，请检查网络");
    EXPECT_TRUE(unexpected_.empty());
}

TEST_F(PreviewDownloadTest, AnUnexpectedFailureShowsTheGeneralTextAndIsReported)
{
    storage_->fail(PreviewSource::Sayobot, [] { throw std::runtime_error("std::bad_variant_access at /home/x"); });
    state_.setSource(PreviewSource::Sayobot);
    state_.setInput("/s/77");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "Sayobot：下载失败");
    EXPECT_EQ(unexpected_.size(), 1u);

    storage_->failResolve([] { throw std::logic_error("internal"); });
    state_.setInput("4242");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "谱包下载失败，可导入本地 .osz");
    EXPECT_EQ(unexpected_.size(), 2u);
}

TEST_F(PreviewDownloadTest, TheResolversTextEndsTheDownload)
{
    storage_->failResolve([] { throw PreviewFailure("该谱面没有公开谱包 ID，请导入本地 .osz"); });
    state_.setInput("4242");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "该谱面没有公开谱包 ID，请导入本地 .osz");
    EXPECT_TRUE(storage_->downloads().empty());
}

TEST_F(PreviewDownloadTest, ProgressIsTextOfTheMirror)
{
    storage_->reportProgress({ { 300 * 1024, std::nullopt }, { 999, 1000 } });
    storage_->hold();
    storage_->answer(PreviewSource::Sayobot, kSet);
    state_.setInput("/s/77");
    state_.download();
    ASSERT_TRUE(main_.loop.runUntil([this] { return storage_->waiting() == 1; }));
    ASSERT_TRUE(main_.loop.runUntil([this] { return state_.progress().value() == "Sayobot · 99%"; }));
    storage_->open();
    ASSERT_TRUE(finish());
}

TEST_F(PreviewDownloadTest, ProgressTexts)
{
    storage_->reportProgress({ { 300 * 1024, std::nullopt } });
    storage_->hold();
    state_.setInput("/s/77");
    state_.download();
    ASSERT_TRUE(main_.loop.runUntil([this] { return state_.progress().value() == "Sayobot · 已下载 300 KB"; }));
    storage_->open();
    ASSERT_TRUE(finish());
}

TEST_F(PreviewDownloadTest, ASlowMirrorTimesOutAndTheNextIsTried)
{
    storage_->hold();
    storage_->answer(PreviewSource::Nerinyan, kSet);
    state_.setInput("/s/77");
    state_.download();
    ASSERT_TRUE(main_.loop.runUntil([this] { return storage_->waiting() == 1; }));
    EXPECT_EQ(state_.progress().value(), "Sayobot · 1/2 · 正在连接…");
    ASSERT_TRUE(main_.clock.awaitWaiters(1));
    main_.clock.advanceBy(120'000);
    ASSERT_TRUE(main_.loop.runUntil([this] { return storage_->downloads().size() == 2; }));
    ASSERT_TRUE(main_.loop.runUntil([this] { return state_.message().value() == "Sayobot：下载等待超时"; }));
    storage_->open();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.message().value(), "已使用Nerinyan，谱包可在本机预览");
}

TEST_F(PreviewDownloadTest, CancelLeavesTheMessageAndIgnoresTheLateResult)
{
    storage_->hold();
    storage_->answer(PreviewSource::Sayobot, kSet);
    state_.setMessage(std::string("earlier"));
    state_.setInput("/s/77");
    state_.download();
    state_.setMessage(std::string("kept"));
    ASSERT_TRUE(main_.loop.runUntil([this] { return storage_->waiting() == 1; }));
    state_.cancel();
    EXPECT_FALSE(state_.busy().value());
    EXPECT_EQ(state_.progress().value(), "");
    storage_->open();
    ASSERT_TRUE(main_.loop.runUntil([this] { return storage_->waiting() == 0; }));
    settle();
    EXPECT_EQ(state_.message().value(), "kept");
    EXPECT_EQ(state_.document().value(), std::nullopt);
}

TEST_F(PreviewDownloadTest, ADownloadWhileBusyDoesNothing)
{
    storage_->hold();
    state_.setInput("/s/77");
    state_.download();
    const std::int32_t generation = state_.downloadGeneration();
    state_.setInput("hello");
    state_.download();
    EXPECT_EQ(state_.downloadGeneration(), generation);
    EXPECT_EQ(state_.message().value(), std::nullopt);
    storage_->open();
    ASSERT_TRUE(finish());
}

TEST_F(PreviewDownloadTest, TheTargetStaysOnlyForItsOwnSet)
{
    storage_->addCached(77, kSet);
    storage_->addBeatmap(770, 77);
    state_.setTarget(770, 77, std::string("Song [Hard]"));
    state_.setInput("770");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.targetLabel().value(), "Song [Hard]");
    state_.setInput("/s/77");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.beatmapId().value(), 770) << "a set-only input of the target's set keeps it";
    storage_->addBeatmap(771, 77);
    state_.setInput("771");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.beatmapId().value(), 771);
    EXPECT_EQ(state_.targetLabel().value(), std::nullopt);
    storage_->addCached(78, kSet);
    state_.setInput("/s/78");
    state_.download();
    ASSERT_TRUE(finish());
    EXPECT_EQ(state_.beatmapId().value(), std::nullopt);
    EXPECT_EQ(state_.targetSetId(), std::nullopt);
}

TEST_F(PreviewDownloadTest, ClearCancelsARunningDownloadFirst)
{
    storage_->hold();
    storage_->answer(PreviewSource::Sayobot, kSet);
    loadPage();
    state_.setInput("/s/77");
    state_.download();
    ASSERT_TRUE(main_.loop.runUntil([this] { return storage_->waiting() == 1; }));
    state_.clear();
    EXPECT_FALSE(state_.busy().value());
    EXPECT_EQ(commands_.front(), R"({"action":"stop","scene":0})");
    storage_->open();
    ASSERT_TRUE(main_.loop.runUntil([this] { return state_.message().value() == "已清除预览缓存和导入的皮肤副本"; }));
    settle();
    EXPECT_EQ(state_.document().value(), std::nullopt) << "the cancelled download brings nothing back";
    EXPECT_EQ(storage_->clears(), 1u);

    storage_->failClear(true);
    state_.clear();
    ASSERT_TRUE(main_.loop.runUntil([this] { return state_.message().value() == "清除失败，请重试"; }));
}

} // namespace
} // namespace osu::preview
