// A chart fetched from the fake site and analysed by the echo page through the real engine host,
// driven by the tool controller as the toolbox page will drive it; the history lands in the
// account's file.
#include "osu/engine/desktop/DesktopWebAnalyser.h"

#include "osu/engine/HistoryJson.h"
#include "osu/engine/OsuToolbox.h"

#include "osu/data/AccountDataDirectory.h"
#include "osu/data/FileHistoryStorage.h"
#include "osu/data/OsuWebSource.h"

#include "fixtures/osu/FakeOsuSite.h"
#include "fixtures/osu/OsuPrinting.h"

#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <chrono>

namespace osu::engine {
namespace {

using testing_support::FakeOsuSite;
using testing_support::pumpUntil;

// These runs expect no failure that is not written for the user.
void failOnUnexpected(std::exception_ptr)
{
    ADD_FAILURE() << "an unexpected failure of the analysis tool";
}

TEST(ToolboxEndToEndTest, AnalysesAChartFromTheSiteAndSavesIt)
{
    testing_support::ScopedDataHome home;
    FakeOsuSite site;
    const auto source = std::make_shared<OsuWebSource>(testing_support::loopbackClient(), OsuSite(site.origin()));
    const auto analyser = std::make_shared<DesktopWebAnalyser>(std::string(OSU_TEST_PAGES) + "/echo");
    const auto storage
        = std::make_shared<FileHistoryStorage>(accountDataDirectory("0f8c2a4e-1b3d-4c5e-8f90-a1b2c3d4e5f6"));

    OsuToolbox tool(failOnUnexpected);
    tool.attachHistory(storage);
    AnalysisOptions options;
    options.algorithm = "Azusa";
    tool.setOptions(options);
    tool.setInput("https://osu.ppy.sh/beatmapsets/900#mania/1003");
    tool.download(source, analyser);
    ASSERT_TRUE(pumpUntil([&] { return !tool.isBusy(); }, std::chrono::seconds(60)));

    EXPECT_EQ(tool.error().value(), std::nullopt);
    EXPECT_EQ(tool.sourceLabel().value(), "bid 1003");
    ASSERT_TRUE(tool.result().value());
    const Analysis result = *tool.result().value();
    EXPECT_EQ(result.engine, "echo");
    EXPECT_EQ(result.selectedAlgorithm, "Azusa");
    EXPECT_EQ(result.meta.title, "Scorvane Demo 1003");
    EXPECT_EQ(result.meta.keys, 7);
    EXPECT_EQ(tool.resultOptions().value(), options);

    ASSERT_TRUE(pumpUntil([&] { return storage->read().has_value(); }));
    const HistoryLoad saved = decodeHistory(*storage->read());
    ASSERT_EQ(saved.entries.size(), 1u);
    EXPECT_EQ(saved.entries[0].source, "bid 1003");
    EXPECT_EQ(saved.entries[0].result, result);

    // A taiko chart is refused with the site's sentence, and the result stays.
    tool.setInput(std::to_string(FakeOsuSite::kTaiko));
    tool.download(source, analyser);
    ASSERT_TRUE(pumpUntil([&] { return !tool.isBusy(); }, std::chrono::seconds(60)));
    EXPECT_EQ(tool.error().value(), "这是 osu!taiko 谱面 · 仅支持 osu!mania");
    EXPECT_EQ(tool.result().value()->meta.keys, 7);
}

TEST(ToolboxEndToEndTest, AFailedDownloadRetriedWorks)
{
    FakeOsuSite site;
    const auto source = std::make_shared<OsuWebSource>(testing_support::loopbackClient(), OsuSite(site.origin()));
    const auto analyser = std::make_shared<DesktopWebAnalyser>(std::string(OSU_TEST_PAGES) + "/echo");

    OsuToolbox tool(failOnUnexpected);
    tool.setInput(std::to_string(FakeOsuSite::kFailsOnce));
    tool.download(source, analyser);
    ASSERT_TRUE(pumpUntil([&] { return !tool.isBusy(); }, std::chrono::seconds(60)));
    EXPECT_EQ(tool.error().value(), "下载失败（HTTP 503），请稍后重试");
    ASSERT_TRUE(tool.canRetry());

    tool.retry();
    ASSERT_TRUE(pumpUntil([&] { return !tool.isBusy(); }, std::chrono::seconds(60)));
    EXPECT_EQ(tool.error().value(), std::nullopt);
    ASSERT_TRUE(tool.result().value());
    EXPECT_EQ(tool.result().value()->meta.keys, 4);
    EXPECT_EQ(site.server().requests().size(), 2U);
}

} // namespace
} // namespace osu::engine
