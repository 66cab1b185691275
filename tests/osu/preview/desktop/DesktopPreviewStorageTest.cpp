#include "osu/preview/desktop/DesktopPreviewStorage.h"

#include "osu/preview/PreviewDownloadFailure.h"
#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewSetCheck.h"

#include "fixtures/osu/FakeOsuSite.h"
#include "fixtures/osu/FakePreviewMirrors.h"
#include "fixtures/osu/PreviewSets.h"

#include "support/LoopbackClient.h"
#include "support/TempDir.h"
#include "support/TestClock.h"

#include "core/HttpTransportFailure.h"
#include "core/NetworkFailure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

namespace osu::preview {
namespace {

using testing_support::FakePreviewMirrors;

/// Runs `call` on a thread of its own: the store blocks, and the test's thread is Main.
template <class Call> auto offMain(Call call)
{
    return std::async(std::launch::async, std::move(call)).get();
}

/// A store whose every operation runs off Main.
class OffMainStorage {
public:
    explicit OffMainStorage(DesktopPreviewStorage storage)
        : storage_(std::move(storage))
    {
    }

    PreviewDocument download(std::int64_t setId, PreviewSource mirror, const PreviewStorage::Progress& progress)
    {
        return offMain([&] { return storage_.download(setId, mirror, progress); });
    }
    std::optional<PreviewDocument> cached(std::int64_t setId)
    {
        return offMain([&] { return storage_.cached(setId); });
    }
    void clear()
    {
        offMain([&] { storage_.clear(); });
    }
    void discard(const PreviewDocument& copy)
    {
        offMain([&] { storage_.discard(copy); });
    }
    std::int64_t resolveSetId(std::int64_t beatmapId)
    {
        return offMain([&] { return storage_.resolveSetId(beatmapId); });
    }

private:
    DesktopPreviewStorage storage_;
};

class DesktopPreviewStorageTest : public ::testing::Test {
protected:
    OffMainStorage storage(std::int64_t maxCache = kMaxCacheBytes, std::int64_t maxSet = kMaxSetBytes)
    {
        core::HttpClient client = testing_support::loopbackClient([](core::HttpClientConfig& config) {
            config.timeouts(20'000, 5'000, 5'000);
            config.ignoreContentLength = true;
        });
        return OffMainStorage(DesktopPreviewStorage(DesktopPreviewStorage::Settings {
            std::move(client), mirrors_.origins(), OsuSite(site_.origin()), clock_, folder(), maxCache, maxSet }));
    }

    std::string folder() const { return (dir_ / "osu-preview").string(); }

    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder(), ignored)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string failureOf(std::int64_t setId, PreviewSource mirror = PreviewSource::Sayobot)
    {
        try {
            static_cast<void>(storage().download(setId, mirror, {}));
        } catch (const core::Failure& failure) {
            return failure.message();
        }
        return "(downloaded)";
    }

    testing_support::TempDir dir_;
    testing_support::TestClock clock_;
    testing_support::FakeOsuSite site_;
    FakePreviewMirrors mirrors_;
};

TEST_F(DesktopPreviewStorageTest, DownloadsAndStoresASetAskingWithTheUserAgentOnly)
{
    for (const PreviewSource mirror : { PreviewSource::Sayobot, PreviewSource::Nerinyan }) {
        const PreviewDocument document = storage().download(FakePreviewMirrors::kMania, mirror, {});
        EXPECT_EQ(document.name, "谱包 5004.osz");
        EXPECT_EQ(document.path, folder() + "/set-5004.osz");
        EXPECT_TRUE(isValidSet(document.path));
        const auto requests = mirrors_.mirror(mirror).server().requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].target,
            mirror == PreviewSource::Sayobot ? "/beatmaps/download/novideo/5004?server=auto" : "/d/5004?noVideo=true");
        EXPECT_EQ(requests[0].header("User-Agent"), "tarnWick-osu/1");
        EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
        EXPECT_EQ(requests[0].header("Cookie"), std::nullopt);
    }
    EXPECT_EQ(files(), std::vector<std::string> { "set-5004.osz" });
    EXPECT_EQ(storage().cached(FakePreviewMirrors::kMania)->name, "谱包 5004.osz");
}

TEST_F(DesktopPreviewStorageTest, AutoIsNoMirror)
{
    EXPECT_EQ(failureOf(FakePreviewMirrors::kMania, PreviewSource::Auto), "请选择实际下载来源");
    EXPECT_TRUE(files().empty());
    EXPECT_THROW(static_cast<void>(storage().download(0, PreviewSource::Sayobot, {})), core::InvalidArgument);
    EXPECT_THROW(static_cast<void>(storage().cached(0)), core::InvalidArgument);
}

TEST_F(DesktopPreviewStorageTest, WhatEachAnswerEndsIn)
{
    const struct {
        std::int64_t setId;
        std::string outcome;
    } cases[] = {
        { FakePreviewMirrors::kHtmlPage, "来源返回了错误页面，未取得谱包" },
        { FakePreviewMirrors::kJsonError, "来源返回了错误页面，未取得谱包" },
        { FakePreviewMirrors::kNoLength, "(downloaded)" },
        { FakePreviewMirrors::kNegativeLength, "(downloaded)" },
        { FakePreviewMirrors::kWordLength, "(downloaded)" },
        { FakePreviewMirrors::kShortBody, "谱包下载不完整，请重试" },
        { FakePreviewMirrors::kCorruptZip, "下载文件损坏或没有有效谱面" },
        { FakePreviewMirrors::kEncryptedOnly, "下载文件损坏或没有有效谱面" },
        { FakePreviewMirrors::kForbidden, "来源拒绝访问（HTTP 403）" },
        { 404404, "来源没有这个谱包（HTTP 404）" },
        { FakePreviewMirrors::kUnavailable, "来源服务暂不可用（HTTP 503）" },
        { FakePreviewMirrors::kTeapot, "请求失败（HTTP 418）" },
        { FakePreviewMirrors::kTooLarge, "谱包过大" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.setId), c.outcome) << c.setId;
    }
    for (const std::string& name : files()) {
        EXPECT_FALSE(name.ends_with(".part")) << "a failed download leaves no part behind";
    }
}

TEST_F(DesktopPreviewStorageTest, ASetWithoutAContentTypeIsTaken)
{
    const core::Bytes set = FakePreviewMirrors::generated(FakePreviewMirrors::kOsu).archive;
    mirrors_.sayobot().serve(7001, testing_support::reply(200, std::string(set.begin(), set.end())));
    EXPECT_EQ(failureOf(7001), "(downloaded)");
}

TEST_F(DesktopPreviewStorageTest, AShortBodyKeepsTheStoredSet)
{
    const core::Bytes set = FakePreviewMirrors::generated(FakePreviewMirrors::kOsu).archive;
    mirrors_.sayobot().serveSet(FakePreviewMirrors::kShortBody, set);
    static_cast<void>(storage().download(FakePreviewMirrors::kShortBody, PreviewSource::Sayobot, {}));
    mirrors_.sayobot().serve(FakePreviewMirrors::kShortBody,
        testing_support::generatedReply(10'000'000)
            .withHeader("Content-Type", "application/octet-stream")
            .droppedAfter(9'999'999));
    EXPECT_EQ(failureOf(FakePreviewMirrors::kShortBody), "谱包下载不完整，请重试");
    EXPECT_EQ(files(), std::vector<std::string> { "set-6005.osz" });
    EXPECT_TRUE(storage().cached(FakePreviewMirrors::kShortBody));
}

TEST_F(DesktopPreviewStorageTest, ARefusalCarriesItsRetryTime)
{
    try {
        static_cast<void>(storage().download(FakePreviewMirrors::kRateLimited, PreviewSource::Nerinyan, {}));
        FAIL() << "downloaded";
    } catch (const PreviewDownloadFailure& refusal) {
        EXPECT_EQ(refusal.message(), "来源限流，请稍后重试（HTTP 429）");
        EXPECT_EQ(refusal.retryAt(), clock_.wallMillis() + 120'000);
        EXPECT_EQ(refusal.retryDelayMillis(), 120'000);
    }
}

TEST_F(DesktopPreviewStorageTest, ProgressComesEveryQuarterMegabyteAndOnceAtTheEnd)
{
    const auto calls = [&](std::int64_t setId) {
        std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> reports;
        static_cast<void>(storage().download(setId, PreviewSource::Sayobot,
            [&](std::int64_t received, std::optional<std::int64_t> total) { reports.emplace_back(received, total); }));
        return reports;
    };
    EXPECT_EQ(calls(FakePreviewMirrors::kSixHundredThousand),
        (std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> {
            { 262'144, 600'000 }, { 524'288, 600'000 }, { 600'000, 600'000 } }));
    const auto small = calls(FakePreviewMirrors::kOsu);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].second, small[0].first);
    const auto unknown = calls(FakePreviewMirrors::kNoLength);
    ASSERT_FALSE(unknown.empty());
    EXPECT_EQ(unknown.back().second, std::nullopt);
}

TEST_F(DesktopPreviewStorageTest, ABodyPastTheCapIsRefusedWhileItArrives)
{
    mirrors_.sayobot().serve(7002, testing_support::generatedReply(2'000'000).chunked());
    try {
        static_cast<void>(storage(kMaxCacheBytes, 1'000'000).download(7002, PreviewSource::Sayobot, {}));
        FAIL() << "downloaded";
    } catch (const PreviewFailure& failure) {
        EXPECT_EQ(failure.message(), "谱包过大");
    }
    EXPECT_TRUE(files().empty());
}

TEST_F(DesktopPreviewStorageTest, StoredSetsPastTheCapGoOldestFirst)
{
    const std::int64_t one
        = static_cast<std::int64_t>(FakePreviewMirrors::generated(FakePreviewMirrors::kOsu).archive.size());
    const auto now = std::filesystem::file_time_type::clock::now();
    std::int64_t age = 3;
    for (const std::int64_t setId :
        { FakePreviewMirrors::kOsu, FakePreviewMirrors::kTaiko, FakePreviewMirrors::kCatch }) {
        const PreviewDocument document = storage().download(setId, PreviewSource::Sayobot, {});
        std::filesystem::last_write_time(document.path, now - std::chrono::hours(age--));
    }
    std::filesystem::create_directories(std::filesystem::path(folder()) / "keep");
    static_cast<void>(storage(one * 3).download(FakePreviewMirrors::kEveryMode, PreviewSource::Sayobot, {}));
    EXPECT_EQ(files(), (std::vector<std::string> { "keep", "set-5003.osz", "set-5005.osz" }));
}

TEST_F(DesktopPreviewStorageTest, ACachedSetThatNoLongerChecksOutIsDeleted)
{
    const PreviewDocument document = storage().download(FakePreviewMirrors::kOsu, PreviewSource::Sayobot, {});
    std::filesystem::resize_file(document.path, std::filesystem::file_size(document.path) / 2);
    EXPECT_EQ(storage().cached(FakePreviewMirrors::kOsu), std::nullopt);
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(storage().cached(FakePreviewMirrors::kOsu), std::nullopt);
}

TEST_F(DesktopPreviewStorageTest, ClearRemovesFilesAndKeepsFolders)
{
    storage().clear();
    static_cast<void>(storage().download(FakePreviewMirrors::kOsu, PreviewSource::Sayobot, {}));
    std::ofstream(std::filesystem::path(folder()) / "ABC.part") << "x";
    std::ofstream(std::filesystem::path(folder()) / "DEF.osk") << "x";
    std::filesystem::create_directories(std::filesystem::path(folder()) / "sub");
    std::ofstream(std::filesystem::path(folder()) / "sub" / "inner.txt") << "x";
    std::ofstream(dir_ / "outside.txt") << "x";
    std::filesystem::create_symlink(dir_ / "outside.txt", std::filesystem::path(folder()) / "link");
    storage().clear();
    EXPECT_EQ(files(), (std::vector<std::string> { "link", "sub" }));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "outside.txt"));
}

TEST_F(DesktopPreviewStorageTest, ADiscardedCopyGoesAndNothingElse)
{
    static_cast<void>(storage().download(FakePreviewMirrors::kOsu, PreviewSource::Sayobot, {}));
    const std::filesystem::path inside(folder());
    std::ofstream(inside / "0b8c.osk") << "x";
    std::ofstream(inside / "0b8d.zip") << "x";
    std::filesystem::create_directories(inside / "sub");
    std::ofstream(inside / "sub" / "inner.osk") << "x";
    std::ofstream(dir_ / "picked.osk") << "x";
    std::filesystem::create_symlink(dir_ / "picked.osk", inside / "link.osk");
    const std::vector<std::string> before = files();
    for (const std::filesystem::path& kept : { inside / ("set-" + std::to_string(FakePreviewMirrors::kOsu) + ".osz"),
             inside / "sub" / "inner.osk", dir_ / "picked.osk", inside / "link.osk", inside / "missing.osk" }) {
        storage().discard(PreviewDocument { "s.osk", kept.string() });
    }
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "picked.osk"));
    EXPECT_TRUE(std::filesystem::exists(inside / "sub" / "inner.osk"));

    storage().discard(PreviewDocument { "s.osk", (inside / "0b8c.osk").string() });
    EXPECT_FALSE(std::filesystem::exists(inside / "0b8c.osk"));
    EXPECT_TRUE(std::filesystem::exists(inside / "0b8d.zip"));
}

TEST_F(DesktopPreviewStorageTest, ABeatmapsSetIdComesFromItsText)
{
    EXPECT_EQ(storage().resolveSetId(testing_support::FakeOsuSite::kMania4K), 900);
    const auto resolved = [&](std::int64_t id) -> std::string {
        try {
            return std::to_string(storage().resolveSetId(id));
        } catch (const core::Failure& failure) {
            return failure.message();
        }
    };
    const std::string chart = testing_support::FakeOsuSite::chart(testing_support::FakeOsuSite::kMania6K);
    const auto withLine = [&](const std::string& line) {
        std::string text = chart;
        const std::size_t at = text.find("BeatmapSetID:");
        text.replace(at, text.find("\r\n", at) - at, line);
        return text;
    };
    site_.addChart(3001, withLine("BeatmapSetID:-1"));
    site_.addChart(3002, withLine("BeatmapSetID:0"));
    site_.addChart(3003, withLine("BeatmapSetID : 1234"));
    site_.addChart(3004, withLine("BeatmapSetID:99999999999999999999"));
    EXPECT_EQ(resolved(3001), "该谱面没有公开谱包 ID，请导入本地 .osz");
    EXPECT_EQ(resolved(3002), "该谱面没有公开谱包 ID，请导入本地 .osz");
    EXPECT_EQ(resolved(3003), "1234");
    EXPECT_EQ(resolved(3004), "该谱面没有公开谱包 ID，请导入本地 .osz");
    EXPECT_EQ(resolved(testing_support::FakeOsuSite::kNotBeatmap), "不是有效谱面");
    EXPECT_EQ(resolved(404404), "无法读取谱面信息，可直接填写谱包链接");
    EXPECT_EQ(site_.server().requests().back().header("Authorization"), std::nullopt);
}

} // namespace
} // namespace osu::preview
