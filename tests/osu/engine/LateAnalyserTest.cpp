/*
 * Runs LateAnalyser against an in-memory bridge and checks what the caller of analyze gets back: a
 * result, a worded failure, an unexpected failure or a cancellation. The direct calls to analyze
 * run on a worker, since they wait for an answer, while the test thread attaches the bridge and
 * answers through it. Both sides meet in the bridge's pending callback, which the mutex guards, so
 * the tests poll until a request is there before they answer or cancel it.
 */
#include "osu/engine/LateAnalyser.h"

#include "osu/engine/AnalyserBridge.h"
#include "osu/engine/AnalysisException.h"
#include "osu/engine/OsuToolbox.h"

#include "fixtures/osu/OsuCharts.h"

#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "support/Eventually.h"
#include "support/JoinedScope.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>

namespace osu::engine {
namespace {

/// An engine's library in memory: each analysis waits until the test answers it; a stop is counted.
class HeldBridge final : public AnalyserBridge {
public:
    std::function<void()> start(std::string text, AnalysisOptions, Done done) override
    {
        // start can run on a worker while the test thread polls answer, so the callback and the
        // list change under the lock.
        const std::lock_guard lock(mutex);
        texts.push_back(std::move(text));
        pending = std::move(done);
        // The stop function captures the bridge by address, so the bridge has to outlive it. It
        // counts the call and leaves pending as it is.
        return [this] { ++stops; };
    }
    void prepare() override { ++prepares; }

    // Hands the outcome to the waiting request and returns true, or returns false when none waits,
    // which lets a test poll it until the request arrives. Taking the callback out with exchange
    // means one request gets one answer.
    bool answer(Outcome outcome)
    {
        Done done;
        {
            const std::lock_guard lock(mutex);
            done = std::exchange(pending, nullptr);
        }
        if (!done) {
            return false;
        }
        // The callback runs after the lock is released: the mutex is not recursive, so a callback
        // that led back into start on this thread would deadlock under it.
        done(std::move(outcome));
        return true;
    }

    std::mutex mutex;
    std::vector<std::string> texts;
    Done pending;
    std::atomic<int> stops { 0 };
    std::atomic<int> prepares { 0 };
};

using testing_support::eventually;

TEST(LateAnalyser, AsksForTheEngineAndAnalysesOnceItComes)
{
    LateAnalyser late;
    const auto bridge = std::make_shared<HeldBridge>();
    testing_support::JoinedScope scope;
    std::promise<Analysis> result;
    scope.scope().launch(core::Dispatchers::io(), [&] { result.set_value(late.analyze("chart", {})); });
    ASSERT_TRUE(eventually([&] { return late.wanted().value(); }));
    EXPECT_FALSE(late.attached());
    late.attach(bridge);
    ASSERT_TRUE(eventually([&] { return bridge->answer({ Analysis {}, std::nullopt, std::nullopt }); }));
    EXPECT_EQ(result.get_future().get(), Analysis {});
    EXPECT_EQ(bridge->texts, std::vector<std::string> { "chart" });
    late.prepare();
    EXPECT_EQ(bridge->prepares.load(), 1);
}

TEST(LateAnalyser, TheEnginesMessagesAndFailuresComeBackAsTheirOwn)
{
    LateAnalyser late;
    const auto bridge = std::make_shared<HeldBridge>();
    late.attach(bridge);
    testing_support::JoinedScope scope;
    for (const bool userMessage : { true, false }) {
        std::promise<std::string> failure;
        scope.scope().launch(core::Dispatchers::io(), [&] {
            try {
                static_cast<void>(late.analyze("chart", {}));
                failure.set_value("none");
            } catch (const AnalysisException& known) {
                failure.set_value("message: " + known.message());
            } catch (const std::exception& other) {
                failure.set_value(std::string("unexpected: ") + other.what());
            }
        });
        AnalyserBridge::Outcome outcome;
        if (userMessage) {
            outcome.message = "分析超时，请重试";
        } else {
            outcome.unexpected = "decoder";
        }
        // answer takes its argument by value, so a poll that finds nothing pending leaves outcome
        // intact for the next one.
        ASSERT_TRUE(eventually([&] { return bridge->answer(outcome); }));
        // A message comes back as an AnalysisException, an unexpected text as another exception
        // with a prefix: "decoder" becomes "analysis engine: decoder".
        EXPECT_EQ(failure.get_future().get(),
            userMessage ? "message: 分析超时，请重试" : "unexpected: analysis engine: decoder");
    }
}

TEST(LateAnalyser, TheToolboxShowsAnEnginesUnexpectedFailureInGeneralWordsAndReportsIt)
{
    testing_support::TestMain main;
    std::mutex mutex;
    std::vector<std::string> reported;
    OsuToolbox toolbox([&](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& unexpected) {
            const std::lock_guard lock(mutex);
            reported.emplace_back(unexpected.what());
        }
    });
    const auto late = std::make_shared<LateAnalyser>();
    const auto bridge = std::make_shared<HeldBridge>();
    late->attach(bridge);
    toolbox.launchAnalysis(testing_support::chartFile(testing_support::maniaChart(4, "Normal", 240)), late);
    ASSERT_TRUE(main.loop.runUntil([&] {
        AnalyserBridge::Outcome outcome;
        outcome.unexpected = "RangeError: Maximum call stack size exceeded";
        return bridge->answer(outcome);
    }));
    ASSERT_TRUE(main.loop.runUntil([&] { return !toolbox.isBusy(); }));
    EXPECT_EQ(toolbox.error().value(), "分析失败");
    const std::lock_guard lock(mutex);
    EXPECT_EQ(reported, std::vector<std::string> { "analysis engine: RangeError: Maximum call stack size exceeded" });
}

TEST(LateAnalyser, AnEngineThatNeverComesFailsInWordsAndACancelStopsTheEnginesJob)
{
    {
        LateAnalyser late(20);
        testing_support::JoinedScope scope;
        std::promise<std::string> failure;
        scope.scope().launch(core::Dispatchers::io(), [&] {
            try {
                static_cast<void>(late.analyze("chart", {}));
            } catch (const AnalysisException& known) {
                failure.set_value(known.message());
            }
        });
        // Nothing is attached in this block, so the failure comes from LateAnalyser giving up its
        // wait.
        EXPECT_EQ(failure.get_future().get(), "分析引擎启动失败，请稍后重试");
    }
    LateAnalyser late;
    const auto bridge = std::make_shared<HeldBridge>();
    late.attach(bridge);
    testing_support::JoinedScope scope;
    std::atomic<bool> cancelled { false };
    core::Job job = scope.scope().launch(core::Dispatchers::io(), [&] {
        try {
            static_cast<void>(late.analyze("chart", {}));
        } catch (const core::Cancelled&) {
            cancelled = true;
            throw;
        }
    });
    // The cancel has to meet a job the bridge has started; earlier there would be no stop function
    // to count.
    ASSERT_TRUE(eventually([&] {
        const std::lock_guard lock(bridge->mutex);
        return static_cast<bool>(bridge->pending);
    }));
    job.cancel();
    // Joining lets the catch block finish before its flag is read.
    job.join();
    EXPECT_TRUE(cancelled.load());
    EXPECT_EQ(bridge->stops.load(), 1);
}

} // namespace
} // namespace osu::engine
