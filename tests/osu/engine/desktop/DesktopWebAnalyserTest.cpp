// The desktop analysis engine against test pages served by its real scheme handler: what a page
// answers, how the host reads it, and how a page that fails is dropped.
#include "WorkerCall.h"

#include "osu/engine/desktop/DesktopWebAnalyser.h"

#include "fixtures/osu/OsuCharts.h"
#include "fixtures/osu/OsuPrinting.h"

#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <string>

namespace osu::engine {
namespace {

using osu_tests::WorkerCall;
using testing_support::pumpUntil;

std::string pages(const std::string& name)
{
    return std::string(OSU_TEST_PAGES) + "/" + name;
}

/// A short limit for the step a page never takes, a long one for the step it does take, so a
/// slow machine cannot turn one failure into the other.
constexpr AnalyserLimits kNoReady { 1'000, 90'000 };
constexpr AnalyserLimits kNoAnswer { 60'000, 1'000 };

WorkerCall<Analysis> analyse(DesktopWebAnalyser& analyser, std::string text, AnalysisOptions options = {})
{
    return WorkerCall<Analysis>(
        [&analyser, text = std::move(text), options] { return analyser.analyze(text, options); });
}

TEST(DesktopWebAnalyserTest, AnalysesThroughTheEchoPageAndKeepsOnePage)
{
    DesktopWebAnalyser analyser(pages("echo"));
    const std::string chart = testing_support::osuChart(testing_support::maniaChart(7, "Hard"));
    AnalysisOptions options;
    options.algorithm = "Quorin";
    options.speedRate = 5.0; // normalised to 1.0 before it is sent
    options.odFlag = "HR";

    const WorkerCall<Analysis> first = analyse(analyser, chart, options);
    ASSERT_TRUE(first.finish());
    const Analysis result = first.value();
    EXPECT_EQ(result.engine, "echo");
    EXPECT_EQ(result.selectedAlgorithm, "Quorin");
    EXPECT_EQ(result.meta.version, "7K Hard");
    EXPECT_EQ(result.meta.keys, 7);
    EXPECT_EQ(result.elapsedMs, static_cast<std::int64_t>(chart.size()));
    ASSERT_EQ(result.diffLines.size(), 1u);
    EXPECT_EQ(result.diffLines[0], R"({"speedRate":1,"odFlag":"HR","cvtFlag":null,"etternaVersion":"0.72.3"})");
    const qint64 renderer = analyser.renderProcessId();
    EXPECT_NE(renderer, 0);

    const WorkerCall<Analysis> second = analyse(analyser, chart);
    ASSERT_TRUE(second.finish());
    EXPECT_EQ(second.value().meta.keys, 7);
    EXPECT_EQ(analyser.renderProcessId(), renderer);
    EXPECT_EQ(analyser.pendingCount(), 0u);
}

TEST(DesktopWebAnalyserTest, PreparedPageServesTheFirstAnalysis)
{
    DesktopWebAnalyser analyser(pages("echo"));
    analyser.prepare();
    analyser.prepare();
    ASSERT_TRUE(pumpUntil([&] { return analyser.renderProcessId() != 0; }, std::chrono::seconds(30)));
    const qint64 renderer = analyser.renderProcessId();

    const WorkerCall<Analysis> call = analyse(analyser, "echo-text:prepared");
    ASSERT_TRUE(call.finish());
    EXPECT_EQ(call.value().caption, "echo-text:prepared");
    EXPECT_EQ(analyser.renderProcessId(), renderer);
}

TEST(DesktopWebAnalyserTest, CarriesAnyTextIntactIntoThePage)
{
    DesktopWebAnalyser analyser(pages("echo"));
    // Quotes, backslashes, a script end and the two separators that end lines in older scripts.
    const std::string text = "echo-text:\");window.qzAnalyze=null;//\\ \xE2\x80\xA8 \xE2\x80\xA9 </script> 谱面 \x01";
    const WorkerCall<Analysis> call = analyse(analyser, text);
    ASSERT_TRUE(call.finish());
    EXPECT_EQ(call.value().caption, text);
}

struct ReplyCase {
    const char* text;
    const char* expected; ///< the failure's text, or "" for a success
};

class EchoReplyTest : public ::testing::TestWithParam<ReplyCase> { };

TEST_P(EchoReplyTest, ReadsEachKindOfReply)
{
    DesktopWebAnalyser analyser(pages("echo"));
    const WorkerCall<Analysis> call = analyse(analyser, GetParam().text);
    ASSERT_TRUE(call.finish());
    EXPECT_EQ(call.failureText(), GetParam().expected);
    // Whatever the page did, the next request is answered on its own.
    const WorkerCall<Analysis> next = analyse(analyser, "echo-text:next");
    ASSERT_TRUE(next.finish());
    EXPECT_EQ(next.value().caption, "echo-text:next");
    EXPECT_EQ(analyser.pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Replies, EchoReplyTest,
    ::testing::Values(ReplyCase { "twice", "" }, ReplyCase { "upper-ok", "" }, ReplyCase { "big", "" },
        ReplyCase { "fail", "谱面内容为空" }, ReplyCase { "array", "分析失败" },
        ReplyCase { "throw", "分析失败：Error: boom" }));

TEST(DesktopWebAnalyserTest, OpensNoWindow)
{
    DesktopWebAnalyser analyser(pages("echo"));
    const WorkerCall<Analysis> call = analyse(analyser, "windows");
    ASSERT_TRUE(call.finish());
    EXPECT_EQ(call.value().caption, "true");
}

struct FailingPage {
    const char* page;
    AnalyserLimits limits;
    const char* expected;
};

class FailingPageTest : public ::testing::TestWithParam<FailingPage> { };

TEST_P(FailingPageTest, EndsWithItsTextAndBuildsANewPage)
{
    DesktopWebAnalyser analyser(pages(GetParam().page), GetParam().limits);
    const WorkerCall<Analysis> call = analyse(analyser, "echo-text:x");
    ASSERT_TRUE(call.finish());
    EXPECT_EQ(call.failureText(), GetParam().expected);
    // The reset is queued on Main before the call ends.
    ASSERT_TRUE(pumpUntil([&] { return analyser.renderProcessId() == 0; }));
    EXPECT_EQ(analyser.pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pages, FailingPageTest,
    ::testing::Values(FailingPage { "never-ready", kNoReady, "分析引擎启动失败，请稍后重试" },
        FailingPage { "never-answering", kNoAnswer, "分析超时，请重试" },
        FailingPage { "object-body", kNoAnswer, "分析超时，请重试" }));

TEST(DesktopWebAnalyserTest, ACancelledCallerLeavesNothingBehind)
{
    // Ready, but the page never answers: the caller gives up while it waits.
    DesktopWebAnalyser silent(pages("never-answering"));
    WorkerCall<Analysis> waiting = analyse(silent, "echo-text:x");
    ASSERT_TRUE(pumpUntil([&] { return silent.pendingCount() == 1; }, std::chrono::seconds(30)));
    waiting.cancel();
    ASSERT_TRUE(waiting.finish());
    ASSERT_TRUE(pumpUntil([&] { return silent.pendingCount() == 0; }));

    // The lock is free again: the next request is handed over at once.
    WorkerCall<Analysis> next = analyse(silent, "echo-text:y");
    ASSERT_TRUE(pumpUntil([&] { return silent.pendingCount() == 1; }, std::chrono::seconds(30)));
    next.cancel();
    ASSERT_TRUE(next.finish());
}

TEST(DesktopWebAnalyserTest, RendererEndingWhileWaitingRestartsTheEngine)
{
    DesktopWebAnalyser analyser(pages("never-answering"));
    const WorkerCall<Analysis> call = analyse(analyser, "echo-text:x");
    ASSERT_TRUE(pumpUntil([&] { return analyser.pendingCount() == 1; }, std::chrono::seconds(30)));
    const qint64 renderer = analyser.renderProcessId();
    ASSERT_GT(renderer, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(renderer), SIGKILL), 0);

    ASSERT_TRUE(call.finish());
    EXPECT_EQ(call.failureText(), "分析引擎已重启，请重试");
    EXPECT_EQ(analyser.pendingCount(), 0u);

    // The next analysis builds a page of its own.
    analyser.prepare();
    ASSERT_TRUE(pumpUntil([&] { return analyser.renderProcessId() > 0; }, std::chrono::seconds(30)));
    EXPECT_NE(analyser.renderProcessId(), renderer);
}

} // namespace
} // namespace osu::engine
