/*
 * Drives an OsuToolbox through its public calls and reads its observable state, with a fake
 * beatmap source, a fake analyser and a history kept in memory. Work moves on as the test pumps
 * the main loop, so a check made right after a call sees what the call set at once, and one made
 * after settle sees the finished job. The fakes can hold their calls, which freezes a job halfway
 * for a second action to interrupt. The history tests extend the same fixture with stored
 * documents, and the last test replaces the toolbox through an OsuSession.
 */
#include "osu/engine/OsuToolbox.h"
#include "osu/engine/OsuSession.h"

#include "osu/engine/AnalysisException.h"
#include "osu/engine/HistoryJson.h"

#include "osu/data/BeatmapException.h"

#include "fixtures/osu/FakeAnalyser.h"
#include "fixtures/osu/FakeBeatmapSource.h"
#include "fixtures/osu/MemoryHistoryStorage.h"
#include "fixtures/osu/OsuCharts.h"
#include "fixtures/osu/OsuPrinting.h"

#include "support/Eventually.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace osu::engine {
namespace {

using testing_support::chartFile;
using testing_support::ChartPlan;
using testing_support::eventually;
using testing_support::FakeAnalyser;
using testing_support::FakeBeatmapSource;
using testing_support::maniaChart;
using testing_support::MemoryHistoryStorage;

// The version read back carries the key count, so mania(7, "Hard") is listed as "7K Hard"; notes
// changes the length of the chart's text.
BeatmapFile mania(std::int32_t keys, std::string version = "Normal", std::int32_t notes = 240)
{
    return chartFile(maniaChart(keys, std::move(version), notes));
}

BeatmapFile standard(std::string version)
{
    ChartPlan plan;
    plan.mode = 0;
    plan.circleSize = 4;
    plan.version = std::move(version);
    return chartFile(plan);
}

std::vector<std::string> versions(const std::vector<BeatmapFile>& files)
{
    std::vector<std::string> names;
    for (const BeatmapFile& file : files) {
        names.push_back(file.header.version);
    }
    return names;
}

/// The failures handed to the app's handler, from any thread.
struct ReportedFailures {
    core::Scope::FailureHandler handler()
    {
        return [this](std::exception_ptr failure) {
            const std::lock_guard lock(mutex);
            failures.push_back(std::move(failure));
        };
    }
    std::size_t count()
    {
        const std::lock_guard lock(mutex);
        return failures.size();
    }

    std::mutex mutex;
    std::vector<std::exception_ptr> failures;
};

// Members are built in declaration order: tool_ needs the clock of main_ and the handler of
// reported_, which captures that object by address, so both come before it and are destroyed after
// it.
class OsuToolboxTest : public ::testing::Test {
protected:
    // Pumps the main loop until no job is running. The result has to be asserted, because the
    // checks that follow read the state of a finished job.
    bool settle()
    {
        return main_.loop.runUntil([this] { return !tool_.isBusy(); });
    }
    bool pumpUntil(const std::function<bool()>& done) { return main_.loop.runUntil(done); }

    testing_support::TestMain main_;
    ReportedFailures reported_;
    OsuToolbox tool_ { reported_.handler(), main_.clock };
    std::shared_ptr<FakeBeatmapSource> source_ = std::make_shared<FakeBeatmapSource>();
    std::shared_ptr<FakeAnalyser> analyser_ = std::make_shared<FakeAnalyser>();
};

TEST_F(OsuToolboxTest, DownloadsAndAnalysesTheDifficultyALinkNames)
{
    source_->add(5678, mania(7, "Hard"));
    tool_.setInput("https://osu.ppy.sh/beatmapsets/1234#mania/5678");
    tool_.download(source_, analyser_);
    // Read before the loop is pumped: download sets the stage itself, before the file arrives.
    EXPECT_EQ(tool_.stage().value(), ToolStage::Downloading);
    ASSERT_TRUE(settle());

    EXPECT_EQ(source_->requested(), std::vector<std::int64_t> { 5678 });
    EXPECT_EQ(tool_.error().value(), std::nullopt);
    EXPECT_EQ(versions(tool_.difficulties().value()), std::vector<std::string> { "7K Hard" });
    EXPECT_EQ(tool_.sourceLabel().value(), "bid 5678");
    EXPECT_EQ(tool_.selected().value(), 0);
    EXPECT_EQ(tool_.loadCount().value(), 1);
    ASSERT_TRUE(tool_.result().value());
    EXPECT_EQ(tool_.result().value()->meta.keys, 7);
    ASSERT_EQ(tool_.history().value().size(), 1u);
    // The toolbox was given the same clock, so the saved time can be compared exactly.
    EXPECT_EQ(tool_.history().value()[0].savedAt, main_.clock.wallMillis());
    EXPECT_EQ(tool_.history().value()[0].source, "bid 5678");

    // Nothing failed, so there is nothing to retry.
    tool_.retry();
    // Draining the loop gives a wrongly started job the chance to show up in the count.
    main_.loop.runUntilIdle();
    EXPECT_EQ(analyser_->calls(), 1u);
}

TEST_F(OsuToolboxTest, RefusesInputThatNamesNoDifficulty)
{
    // Empty input and input of spaces ask for a bid, 0 and an eleven-digit number are not
    // recognised as one, and a link to a set has its own text because it names no single
    // difficulty.
    const std::vector<std::pair<std::string, std::string>> cases { { "", "请输入谱面 bid 或谱面链接" },
        { "  ", "请输入谱面 bid 或谱面链接" }, { "0", "无法识别 · 请输入数字 bid 或 osu! 谱面链接" },
        { "12345678901", "无法识别 · 请输入数字 bid 或 osu! 谱面链接" },
        { "osu://s/45", "这是谱面集链接 · 请在网页中选中具体难度后再复制链接，或导入 .osz" } };
    for (const auto& [input, message] : cases) {
        tool_.setInput(input);
        tool_.download(source_, analyser_);
        EXPECT_EQ(tool_.stage().value(), ToolStage::Idle) << input;
        EXPECT_EQ(tool_.error().value(), message) << input;
    }
    EXPECT_TRUE(source_->requested().empty());
}

TEST_F(OsuToolboxTest, EmptyInputWhileAnalysingStopsTheAnalysis)
{
    source_->add(1, mania(4));
    analyser_->hold();
    tool_.setInput("1");
    tool_.download(source_, analyser_);
    ASSERT_TRUE(pumpUntil([&] { return analyser_->waiting() == 1; }));
    EXPECT_EQ(tool_.stage().value(), ToolStage::Analysing);

    tool_.setInput("");
    tool_.download(source_, analyser_);
    EXPECT_EQ(tool_.stage().value(), ToolStage::Idle);
    // The cancelled call has to leave the fake and the loop has to drain before the state is read,
    // so that a late result would be seen if it were still delivered.
    ASSERT_TRUE(pumpUntil([&] { return analyser_->waiting() == 0; }));
    main_.loop.runUntilIdle();
    EXPECT_EQ(tool_.error().value(), "请输入谱面 bid 或谱面链接");
    EXPECT_EQ(tool_.result().value(), std::nullopt);
    EXPECT_TRUE(tool_.history().value().empty());
}

TEST_F(OsuToolboxTest, ASecondDownloadCancelsTheFirstSilently)
{
    source_->add(1, mania(4, "First"));
    source_->add(2, mania(7, "Second"));
    // The first download would fail once released, so an error from a cancelled job would show up
    // in the checks below.
    source_->failWith(1, "下载失败（HTTP 503），请稍后重试");
    source_->hold();
    tool_.setInput("1");
    tool_.download(source_, analyser_);
    ASSERT_TRUE(pumpUntil([&] { return source_->waiting() == 1; }));

    tool_.setInput("2");
    tool_.download(source_, analyser_);
    // Two requests with one waiting means the first call has gone and the second has arrived; the
    // request count alone would not show that the first was gone.
    ASSERT_TRUE(pumpUntil([&] { return source_->requested().size() == 2 && source_->waiting() == 1; }));
    source_->open();
    ASSERT_TRUE(settle());

    EXPECT_EQ(tool_.error().value(), std::nullopt);
    EXPECT_EQ(tool_.sourceLabel().value(), "bid 2");
    EXPECT_EQ(versions(tool_.difficulties().value()), std::vector<std::string> { "7K Second" });
    EXPECT_EQ(tool_.loadCount().value(), 1);
    EXPECT_EQ(analyser_->calls(), 1u);
}

TEST_F(OsuToolboxTest, ListsSeveralManiaDifficultiesAndRunsNone)
{
    const BeatmapFile sevenKeys = mania(7, "Hard");
    const BeatmapFile fourKeys = mania(4, "Easy");
    tool_.setInput("4094064");
    tool_.import(
        "set.osz",
        [=] {
            // From 7K, standard, 4K the list becomes 4K, 7K: the standard chart is dropped and the
            // rest is sorted by keys.
            return std::vector<BeatmapFile> { sevenKeys, standard("std"), fourKeys };
        },
        analyser_);
    EXPECT_EQ(tool_.stage().value(), ToolStage::Reading);
    ASSERT_TRUE(settle());

    EXPECT_EQ(versions(tool_.difficulties().value()), (std::vector<std::string> { "4K Easy", "7K Hard" }));
    // With more than one mania chart nothing is chosen, which -1 stands for, and no analysis
    // starts.
    EXPECT_EQ(tool_.selected().value(), -1);
    EXPECT_EQ(tool_.sourceLabel().value(), "set.osz");
    EXPECT_EQ(tool_.input().value(), "") << "the bid typed before names another map";
    EXPECT_EQ(tool_.loadCount().value(), 1);
    EXPECT_EQ(analyser_->calls(), 0u);
    EXPECT_EQ(tool_.error().value(), std::nullopt);
}

TEST_F(OsuToolboxTest, AnalysesTheOneManiaDifficultyAtOnce)
{
    const BeatmapFile only = mania(7, "Only");
    tool_.import(
        "set.osz",
        [=] {
            return std::vector<BeatmapFile> { standard("a"), only, standard("b") };
        },
        analyser_);
    ASSERT_TRUE(settle());
    // The index counts the filtered list: the chart was second of three in the file and is 0 here.
    EXPECT_EQ(tool_.selected().value(), 0);
    EXPECT_EQ(analyser_->calls(), 1u);
    ASSERT_TRUE(tool_.result().value());
    EXPECT_EQ(tool_.result().value()->meta.version, "7K Only");
    EXPECT_EQ(tool_.history().value().at(0).source, "set.osz");
}

TEST_F(OsuToolboxTest, OrdersDifficultiesByKeysThenTextLength)
{
    // The data runs against the expected order: "a long one" comes before "z short" by letter, and
    // the 4K chart has the most notes and is given last, yet goes first.
    const BeatmapFile longer = mania(7, "a long one", 400);
    const BeatmapFile shorter = mania(7, "z short", 100);
    const BeatmapFile fewerKeys = mania(4, "zz", 900);
    tool_.import(
        "set.osz",
        [=] {
            return std::vector<BeatmapFile> { longer, shorter, fewerKeys };
        },
        analyser_);
    ASSERT_TRUE(settle());
    EXPECT_EQ(
        versions(tool_.difficulties().value()), (std::vector<std::string> { "4K zz", "7K z short", "7K a long one" }));
}

TEST_F(OsuToolboxTest, TellsWhatAFileLacks)
{
    std::atomic<int> reads = 0;
    // The throwing loader has to stay last, since retry below repeats the latest failed job; that
    // makes one read in the loop and one from retry.
    const std::vector<std::pair<BeatmapLoader, std::string>> cases {
        { [] { return std::vector<BeatmapFile> {}; }, "文件中没有 .osu 谱面" },
        { [] { return std::vector<BeatmapFile> { standard("a") }; }, "该文件没有 osu!mania 难度" },
        { [&reads]() -> std::vector<BeatmapFile> {
             ++reads;
             throw BeatmapException("不是有效的 .osz 文件");
         },
            "不是有效的 .osz 文件" },
    };
    for (const auto& [load, message] : cases) {
        tool_.import("file", load, analyser_);
        ASSERT_TRUE(settle());
        EXPECT_EQ(tool_.error().value(), message);
    }
    // The read failed, so retry reads the file again.
    tool_.retry();
    ASSERT_TRUE(settle());
    EXPECT_EQ(reads.load(), 2);
}

TEST_F(OsuToolboxTest, RetriesOnlyTheAnalysisThatFailed)
{
    source_->add(9, mania(4));
    analyser_->failWith(std::make_exception_ptr(AnalysisException("分析超时，请重试")));
    tool_.setInput("9");
    tool_.download(source_, analyser_);
    ASSERT_TRUE(settle());
    EXPECT_EQ(tool_.error().value(), "分析超时，请重试");
    // The file was loaded and stays listed, so the retry can start from the analysis: one request
    // to the source in total, two calls to the analyser.
    EXPECT_EQ(tool_.difficulties().value().size(), 1u);

    analyser_->failWith(nullptr);
    tool_.retry();
    EXPECT_EQ(tool_.stage().value(), ToolStage::Analysing);
    EXPECT_EQ(tool_.error().value(), std::nullopt);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(tool_.result().value());
    EXPECT_EQ(source_->requested().size(), 1u);
    EXPECT_EQ(analyser_->calls(), 2u);
}

TEST_F(OsuToolboxTest, ShowsOnlyFailuresWrittenForPeopleAndReportsTheRest)
{
    struct Case {
        std::exception_ptr failure;
        std::string message;
        bool reported;
    };
    // Text reaches the user from BeatmapException, AnalysisException and a core::Failure that is
    // not blank. The standard exceptions, the thrown int, which is no std::exception, and the
    // blank Failure give the general words and go to the handler.
    const std::vector<Case> cases {
        { std::make_exception_ptr(std::runtime_error("basic_string::_M_create")), "分析失败", true },
        { std::make_exception_ptr(std::bad_alloc()), "分析失败", true },
        { std::make_exception_ptr(42), "分析失败", true },
        { std::make_exception_ptr(core::Failure("boom")), "分析失败：boom", false },
        { std::make_exception_ptr(core::Failure(" ")), "分析失败", true },
        { std::make_exception_ptr(BeatmapException("谱面文件过大")), "谱面文件过大", false },
        { std::make_exception_ptr(AnalysisException("分析超时，请重试")), "分析超时，请重试", false },
    };
    for (const Case& c : cases) {
        // The handler's list grows across the cases, so each one is measured against the count
        // before it.
        const std::size_t before = reported_.count();
        analyser_->failWith(c.failure);
        tool_.launchAnalysis(mania(4), analyser_);
        ASSERT_TRUE(settle());
        EXPECT_EQ(tool_.error().value(), c.message);
        ASSERT_EQ(reported_.count(), before + (c.reported ? 1 : 0)) << c.message;
        if (c.reported) {
            const std::lock_guard lock(reported_.mutex);
            // exception_ptr values compare equal when they refer to the same exception object, so
            // a copied or wrapped failure would not pass.
            EXPECT_EQ(reported_.failures.back(), c.failure) << "the failure itself is reported";
        }
    }
}

TEST_F(OsuToolboxTest, NewOptionsDuringAnAnalysisStartItAgain)
{
    const BeatmapFile file = mania(7);
    analyser_->hold();
    tool_.launchAnalysis(file, analyser_);
    ASSERT_TRUE(pumpUntil([&] { return analyser_->waiting() == 1; }));

    AnalysisOptions faster;
    faster.speedRate = 1.5;
    tool_.setOptions(faster);
    tool_.launchAnalysis(file, analyser_);
    // The second call is in and one call waits, so the run with the old options has been
    // cancelled.
    ASSERT_TRUE(pumpUntil([&] { return analyser_->calls() == 2 && analyser_->waiting() == 1; }));
    analyser_->open();
    ASSERT_TRUE(settle());
    EXPECT_EQ(tool_.resultOptions().value(), faster);
    EXPECT_EQ(tool_.result().value()->star, 6.0);
    // One entry, because the interrupted run records nothing.
    EXPECT_EQ(tool_.history().value().size(), 1u);
}

TEST_F(OsuToolboxTest, KeepsOneHistoryEntryPerDifficultyAndOptions)
{
    const BeatmapFile file = mania(7);
    // Three runs make two entries: the second 1.0 adds none, since file and options are the same,
    // and 1.25 makes a new one at the front.
    for (const double rate : { 1.0, 1.0, 1.25 }) {
        AnalysisOptions options;
        options.speedRate = rate;
        tool_.setOptions(options);
        tool_.launchAnalysis(file, analyser_);
        ASSERT_TRUE(settle());
    }
    ASSERT_EQ(tool_.history().value().size(), 2u);
    EXPECT_EQ(tool_.history().value()[0].options.speedRate, 1.25);
    // launchAnalysis is handed a file directly, so it does not count as a load.
    EXPECT_EQ(tool_.loadCount().value(), 0);
}

TEST_F(OsuToolboxTest, FailEndsTheJobWithoutARetry)
{
    analyser_->hold();
    tool_.launchAnalysis(mania(4), analyser_);
    ASSERT_TRUE(pumpUntil([&] { return analyser_->waiting() == 1; }));
    tool_.fail("无法打开文件选择器");
    EXPECT_FALSE(tool_.isBusy());
    EXPECT_EQ(tool_.error().value(), "无法打开文件选择器");
    ASSERT_TRUE(pumpUntil([&] { return analyser_->waiting() == 0; }));
    main_.loop.runUntilIdle();
    // After fail there is no job to repeat, so retry leaves the toolbox idle.
    tool_.retry();
    EXPECT_FALSE(tool_.isBusy());
    tool_.dismissError();
    EXPECT_EQ(tool_.error().value(), std::nullopt);
}

TEST_F(OsuToolboxTest, ShowsASavedAnalysis)
{
    tool_.setInput("4094064");
    // A finished result and then a running analysis are both in place, so the saved entry has to
    // replace the one and cancel the other.
    tool_.launchAnalysis(mania(4), analyser_);
    ASSERT_TRUE(settle());
    HistoryEntry saved;
    saved.source = "old.osz";
    saved.options.algorithm = "Roxy";
    saved.result.meta.title = "Saved";
    analyser_->hold();
    tool_.launchAnalysis(mania(7), analyser_);
    ASSERT_TRUE(pumpUntil([&] { return analyser_->waiting() == 1; }));

    tool_.showHistoryEntry(saved);
    EXPECT_EQ(tool_.stage().value(), ToolStage::Idle);
    EXPECT_TRUE(tool_.difficulties().value().empty());
    EXPECT_EQ(tool_.selected().value(), -1);
    EXPECT_EQ(tool_.sourceLabel().value(), "old.osz");
    EXPECT_EQ(tool_.result().value()->meta.title, "Saved");
    EXPECT_EQ(tool_.resultOptions().value().algorithm, "Roxy");
    EXPECT_EQ(tool_.options().value().algorithm, "Roxy") << "the options panel shows the saved options";
    EXPECT_EQ(tool_.input().value(), "") << "a picked file has no bid";
    EXPECT_EQ(tool_.loadCount().value(), 1);
    ASSERT_TRUE(pumpUntil([&] { return analyser_->waiting() == 0; }));
    main_.loop.runUntilIdle();
    // Checked again after the loop has drained: the cancelled analysis must not put its result
    // over the saved one.
    EXPECT_EQ(tool_.result().value()->meta.title, "Saved");

    saved.source = "bid 5678";
    saved.options = {};
    tool_.showHistoryEntry(saved);
    // A source of "bid 5678" gives the input back as 5678, while a file name such as "old.osz"
    // leaves it empty.
    EXPECT_EQ(tool_.input().value(), "5678");
    EXPECT_EQ(tool_.options().value(), AnalysisOptions {});
}

class OsuToolboxHistoryTest : public OsuToolboxTest {
protected:
    // Builds a history document of count entries titled "stored 0", "stored 1" and so on, with no
    // cap on their number.
    static std::string storedEntries(std::size_t count)
    {
        std::vector<HistoryEntry> entries;
        for (std::size_t i = 0; i < count; ++i) {
            HistoryEntry entry;
            entry.savedAt = static_cast<std::int64_t>(i);
            entry.source = "stored";
            entry.result.meta.title = "stored " + std::to_string(i);
            entries.push_back(entry);
        }
        // Past the hundred that the encoder keeps: written entry by entry.
        std::string text = R"({"entries":[)";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // One encoded entry has the form {"entries":[...]}. Its opening is 12 characters and
            // its ending ]} is 2, so skipping 12 and taking size minus 14 leaves the bare entry
            // object; the two constants must follow the encoder's format.
            const std::string one = encodeHistory({ entries[i] });
            text += (i == 0 ? "" : ",") + one.substr(12, one.size() - 14);
        }
        return text + "]}";
    }
};

TEST_F(OsuToolboxHistoryTest, LoadsTheFirstHundredStoredEntries)
{
    const auto storage = std::make_shared<MemoryHistoryStorage>(storedEntries(150));
    tool_.attachHistory(storage);
    ASSERT_TRUE(pumpUntil([&] { return tool_.history().value().size() == 100; }));
    EXPECT_EQ(tool_.history().value().front().result.meta.title, "stored 0");
    main_.loop.runUntilIdle();
    // Nothing was recorded before the document came, so there is nothing to save.
    EXPECT_EQ(storage->calls(), std::vector<std::string> { "read" });
}

TEST_F(OsuToolboxHistoryTest, PutsAnalysesMadeWhileLoadingFirstAndSavesAtOnce)
{
    const auto storage = std::make_shared<MemoryHistoryStorage>(storedEntries(3));
    storage->holdReads();
    tool_.attachHistory(storage);
    tool_.launchAnalysis(mania(4, "live"), analyser_);
    ASSERT_TRUE(settle());
    storage->openReads();
    // The live entry goes in front of the three stored ones, and the merged list is written back
    // without waiting for another analysis.
    ASSERT_TRUE(pumpUntil([&] { return tool_.history().value().size() == 4; }));
    EXPECT_EQ(tool_.history().value().front().result.meta.version, "4K live");
    ASSERT_TRUE(eventually([&] { return storage->calls().size() == 2; }));
    EXPECT_EQ(storage->calls(), (std::vector<std::string> { "read", "write" }));
    EXPECT_EQ(decodeHistory(*storage->stored()).entries, tool_.history().value());

    // Later analyses are saved as they come.
    tool_.launchAnalysis(mania(7, "next"), analyser_);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(eventually([&] { return storage->calls().size() == 3; }));
    EXPECT_EQ(decodeHistory(*storage->stored()).entries.size(), 5u);
}

TEST_F(OsuToolboxHistoryTest, DropsADocumentThatArrivesAfterAClear)
{
    const auto storage = std::make_shared<MemoryHistoryStorage>(storedEntries(3));
    // The read is held when clearHistory runs, so its three entries arrive too late and must not
    // bring the cleared history back.
    storage->holdReads();
    tool_.attachHistory(storage);
    tool_.clearHistory();
    storage->openReads();
    ASSERT_TRUE(eventually([&] { return storage->calls().size() == 2; }));
    main_.loop.runUntilIdle();
    EXPECT_TRUE(tool_.history().value().empty());
    EXPECT_EQ(storage->calls(), (std::vector<std::string> { "read", "clear" }));
}

TEST_F(OsuToolboxHistoryTest, KeepsABadDocumentBeforeTheFirstSave)
{
    std::string stored = storedEntries(2);
    // Inserted before the closing ]}, so the document stays valid JSON with two good entries and a
    // third whose savedAt is text instead of a number.
    stored.insert(stored.size() - 2, R"(,{"savedAt":"yesterday"})");
    const auto storage = std::make_shared<MemoryHistoryStorage>(stored);
    tool_.attachHistory(storage);
    ASSERT_TRUE(pumpUntil([&] { return tool_.history().value().size() == 2; }));
    tool_.launchAnalysis(mania(4), analyser_);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(eventually([&] { return storage->calls().size() == 3; }));
    // The untouched document is set aside before the write replaces it; the write then holds the
    // two readable entries and the new one.
    EXPECT_EQ(storage->calls(), (std::vector<std::string> { "read", "keep", "write" }));
    EXPECT_EQ(storage->keptAside(), stored);
    EXPECT_EQ(decodeHistory(*storage->stored()).entries.size(), 3u);
}

TEST_F(OsuToolboxHistoryTest, IgnoresAFailedWriteAndWritesAgainNextTime)
{
    const auto storage = std::make_shared<MemoryHistoryStorage>();
    tool_.attachHistory(storage);
    ASSERT_TRUE(eventually([&] { return storage->calls().size() == 1; }));
    // The load has to be complete here, or the analysis below would count as made while loading.
    main_.loop.runUntilIdle();
    storage->failWrites(true);
    tool_.launchAnalysis(mania(4), analyser_);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(eventually([&] { return storage->calls().size() == 2; }));
    // The failed write was attempted, which is the second call, yet nothing is stored and the user
    // sees no error.
    EXPECT_EQ(storage->stored(), std::nullopt);
    EXPECT_EQ(tool_.error().value(), std::nullopt);

    storage->failWrites(false);
    tool_.launchAnalysis(mania(7), analyser_);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(eventually([&] { return storage->calls().size() == 3; }));
    // A write carries the whole list, so the entry lost by the failed write is stored along with
    // the new one.
    EXPECT_EQ(decodeHistory(*storage->stored()).entries.size(), 2u);
}

TEST_F(OsuToolboxHistoryTest, WithoutStorageKeepsTheHistoryInMemory)
{
    tool_.launchAnalysis(mania(4), analyser_);
    ASSERT_TRUE(settle());
    EXPECT_EQ(tool_.history().value().size(), 1u);
    tool_.clearHistory();
    EXPECT_TRUE(tool_.history().value().empty());
}

TEST(OsuSessionTest, AnAccountChangeEndsTheJobSilentlyAndStartsAfresh)
{
    testing_support::TestMain main;
    ReportedFailures reported;
    OsuSession session(reported.handler());
    const auto analyser = std::make_shared<FakeAnalyser>();
    session.setAnalyser(analyser);
    session.setHistory(std::make_shared<MemoryHistoryStorage>());
    analyser->hold();
    // Holding the pointer keeps the old toolbox alive after the account closes, so its final state
    // can be read.
    const std::shared_ptr<OsuToolbox> old = session.toolbox();
    old->launchAnalysis(mania(4), analyser);
    ASSERT_TRUE(main.loop.runUntil([&] { return analyser->waiting() == 1; }));

    session.closeAccount();
    EXPECT_NE(session.toolbox(), old);
    EXPECT_EQ(session.analyser(), nullptr);
    EXPECT_EQ(session.source(), nullptr);
    EXPECT_EQ(session.history(), nullptr);
    EXPECT_EQ(old->stage().value(), ToolStage::Idle);
    ASSERT_TRUE(main.loop.runUntil([&] { return analyser->waiting() == 0; }));
    main.loop.runUntilIdle();
    EXPECT_EQ(old->error().value(), std::nullopt);
    EXPECT_EQ(old->result().value(), std::nullopt);
    EXPECT_EQ(session.toolbox()->stage().value(), ToolStage::Idle);

    // The new toolbox reports to the same handler.
    analyser->open();
    analyser->failWith(std::make_exception_ptr(std::runtime_error("engine")));
    // The analyser is passed in directly, because the session's own was cleared when the account
    // closed.
    session.toolbox()->launchAnalysis(mania(4), analyser);
    ASSERT_TRUE(main.loop.runUntil([&] { return reported.count() == 1; }));
    EXPECT_EQ(old->error().value(), std::nullopt);
}

} // namespace
} // namespace osu::engine
