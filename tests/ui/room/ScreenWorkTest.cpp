#include "ui/room/ScreenWork.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "ui/design/TransientMessages.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <future>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui::room {
namespace {

using testing_support::pumpUntil;

/// A failure the test's area expects, with its own wording.
class OfflineFailure : public std::runtime_error {
public:
    OfflineFailure()
        : std::runtime_error("curl: could not resolve host")
    {
    }
};

FailureTexts areaTexts()
{
    FailureTexts texts;
    texts.general = "加载失败，请重试";
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const OfflineFailure*>(&failure) != nullptr) {
            return "网络不可用";
        }
        return std::nullopt;
    };
    return texts;
}

struct WorkHarness {
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    std::vector<std::string> reported;
    core::Scope scope { [](std::exception_ptr) {} };
    ScreenWork work { scope, areaTexts(), [this](std::exception_ptr failure) {
                         try {
                             std::rethrow_exception(failure);
                         } catch (const std::exception& thrown) {
                             reported.emplace_back(thrown.what());
                         } catch (...) {
                             reported.emplace_back("?");
                         }
                     } };

    bool idle()
    {
        return pumpUntil([&] { return !work.busy(); });
    }
};

TEST(ScreenWork, DeliversTheResultOnMainAndIsBusyMeanwhile)
{
    WorkHarness harness;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::optional<int> result;
    bool onMain = false;
    harness.work.start(
        [released] {
            released.wait();
            return 42;
        },
        [&](int value) {
            result = value;
            onMain = core::Dispatchers::onMainThread();
        });
    EXPECT_TRUE(harness.work.busy());
    release.set_value();
    ASSERT_TRUE(harness.idle());
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(harness.work.errorText().isEmpty());
}

TEST(ScreenWork, FailuresBecomeTheAreasTextsAndOnlyUnexpectedOnesAreReported)
{
    struct Case {
        const char* name;
        std::function<void()> body;
        std::string shown;
        bool reported;
    };
    const std::vector<Case> cases {
        { "known", [] { throw OfflineFailure(); }, "网络不可用", false },
        { "internal text", [] { throw core::Failure("Missing required member at path: $.items"); }, "加载失败，请重试",
            true },
        { "logic error", [] { throw std::logic_error("vector::at"); }, "加载失败，请重试", true },
        { "not an exception", [] { throw 7; }, "加载失败，请重试", true },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        WorkHarness harness;
        QSignalSpy failed(&harness.work, &ScreenWork::failed);
        bool done = false;
        harness.work.start(each.body, [&] { done = true; });
        ASSERT_TRUE(harness.idle());
        EXPECT_FALSE(done);
        EXPECT_EQ(harness.work.errorText().toStdString(), each.shown);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(0).toString().toStdString(), each.shown);
        // An exception's own text never reaches the screen, only the app's handler.
        EXPECT_EQ(harness.reported.size(), each.reported ? 1U : 0U);
    }
}

// A screen may need more of a failure than its text: a service's retry delay, say.
TEST(ScreenWork, KeepsTheFailureBehindTheTextUntilTheNextStartOrClear)
{
    struct Delayed : OfflineFailure {
        int retryAfter = 120;
    };
    WorkHarness harness;
    harness.work.start([] { throw Delayed(); }, [] {});
    ASSERT_TRUE(harness.idle());
    EXPECT_EQ(harness.work.errorText().toStdString(), "网络不可用");
    ASSERT_TRUE(harness.work.lastFailure());
    try {
        std::rethrow_exception(harness.work.lastFailure());
    } catch (const Delayed& failure) {
        EXPECT_EQ(failure.retryAfter, 120);
    } catch (...) {
        ADD_FAILURE() << "another failure was kept";
    }

    harness.work.clear();
    EXPECT_FALSE(harness.work.lastFailure());
    harness.work.start([] { throw Delayed(); }, [] {});
    ASSERT_TRUE(harness.idle());
    harness.work.start([] {}, [] {});
    EXPECT_FALSE(harness.work.lastFailure()) << "a new start forgets the last failure";
    ASSERT_TRUE(harness.idle());
    EXPECT_FALSE(harness.work.lastFailure());
}

TEST(ScreenWork, AFailureWhileApplyingTheResultReadsLikeTheTasks)
{
    WorkHarness harness;
    harness.work.start([] { return 1; }, [](int) { throw OfflineFailure(); });
    ASSERT_TRUE(pumpUntil([&] { return !harness.work.errorText().isEmpty(); }));
    EXPECT_EQ(harness.work.errorText().toStdString(), "网络不可用");
    EXPECT_FALSE(harness.work.busy());
}

TEST(ScreenWork, ANewStartCancelsTheRunningTaskAndDropsItsOutcome)
{
    WorkHarness harness;
    std::promise<void> started;
    std::atomic<bool> firstCancelled = false;
    std::vector<int> delivered;
    harness.work.start(
        [&] {
            started.set_value();
            try {
                core::delay(60'000);
            } catch (const core::Cancelled&) {
                firstCancelled = true;
                throw;
            }
            return 1;
        },
        [&](int value) { delivered.push_back(value); });
    started.get_future().wait();
    harness.work.start([] { return 2; }, [&](int value) { delivered.push_back(value); });
    ASSERT_TRUE(harness.idle());
    ASSERT_TRUE(pumpUntil([&] { return firstCancelled.load(); }));
    EXPECT_EQ(delivered, std::vector<int> { 2 });
    EXPECT_TRUE(harness.work.errorText().isEmpty());
}

TEST(ScreenWork, CancelStopsTheTaskQuietly)
{
    WorkHarness harness;
    std::promise<void> started;
    std::atomic<bool> cancelled = false;
    bool done = false;
    harness.work.start(
        [&] {
            started.set_value();
            try {
                core::delay(60'000);
            } catch (const core::Cancelled&) {
                cancelled = true;
                throw;
            }
        },
        [&] { done = true; });
    started.get_future().wait();
    harness.work.cancel();
    EXPECT_FALSE(harness.work.busy());
    ASSERT_TRUE(pumpUntil([&] { return cancelled.load(); }));
    std::thread([&] { harness.scope.cancelAndJoin(); }).join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    EXPECT_TRUE(harness.work.errorText().isEmpty());
    EXPECT_TRUE(harness.reported.empty());
}

TEST(ScreenWork, AnOutcomeArrivingAfterTheOwnerWentIsDropped)
{
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    core::Scope scope { [](std::exception_ptr) {} };
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool done = false;
    {
        QObject owner;
        auto* work = new ScreenWork(scope, areaTexts(), {}, &owner);
        // The body ignores cancellation, as a blocking call would, and finishes after the owner went.
        work->start(
            [released] {
                core::nonCancellable([&] { released.wait(); });
                return 3;
            },
            [&](int) { done = true; });
    }
    release.set_value();
    // The scope joins the task as a player graph's would; what it posted finds nobody.
    std::thread([&] { scope.cancelAndJoin(); }).join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
}

TEST(ScreenWork, OnAGivenMainATaskDroppedBeforeItBeganStillEndsTheWork)
{
    struct Case {
        std::string name;
        bool cancelBeforeStart;
    };
    const std::vector<Case> cases {
        { "scope cancelled before the start", true },
        { "scope cancelled while the task waits for a worker", false },
    };
    for (const Case& c : cases) {
        testing_support::TestClock clock;
        testing_support::ManualLoop main { clock };
        // Tasks wait on this queue until the test lets them run.
        testing_support::ManualLoop workers { clock };
        core::Scope scope { core::Scope::failuresHandledByTasks(), clock };
        ScreenWork work { scope, main, areaTexts(), {} };
        QSignalSpy ended(&work, &ScreenWork::ended);
        if (c.cancelBeforeStart) {
            scope.cancel();
        }
        bool ran = false;
        bool done = false;
        work.start([&] { ran = true; }, [&] { done = true; }, workers);
        EXPECT_TRUE(work.busy()) << c.name;
        scope.cancel();
        workers.runUntilIdle();
        main.runUntilIdle();
        EXPECT_FALSE(work.busy()) << c.name;
        EXPECT_EQ(ended.count(), 1) << c.name;
        EXPECT_FALSE(ran) << c.name;
        EXPECT_FALSE(done) << c.name;
        EXPECT_TRUE(work.errorText().isEmpty()) << c.name;
    }
}

TEST(ScreenWork, OnAGivenMainTheOutcomeArrivesThroughIt)
{
    testing_support::TestClock clock;
    testing_support::ManualLoop main { clock };
    testing_support::ManualLoop workers { clock };
    core::Scope scope { core::Scope::failuresHandledByTasks(), clock };
    ScreenWork work { scope, main, areaTexts(), {} };
    std::optional<int> result;
    work.start([] { return 7; }, [&](int value) { result = value; }, workers);
    workers.runUntilIdle();
    EXPECT_TRUE(work.busy());
    EXPECT_FALSE(result.has_value());
    main.runUntilIdle();
    EXPECT_FALSE(work.busy());
    EXPECT_EQ(result, 7);
}

TEST(LaunchAndForget, FailuresPostTheGivenTextAndOnlyNonUserFailuresAreReported)
{
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    design::TransientMessages messages;
    std::vector<std::string> shown;
    auto collector = messages.messages().collect();
    std::atomic<int> reported = 0;
    core::Scope scope { [](std::exception_ptr) {} };
    const auto report = [&](std::exception_ptr) { ++reported; };
    launchAndForget(scope, messages, "设置未保存，请重试", report, [] { throw core::IoError("disk full", false); });
    launchAndForget(scope, messages, "设置未保存，请重试", report, [] { throw std::logic_error("bug"); });
    launchAndForget(scope, messages, "设置未保存，请重试", report, [] { throw core::Cancelled(); });
    launchAndForget(scope, messages, "设置未保存，请重试", report, [] {});
    ASSERT_TRUE(pumpUntil([&] {
        while (std::optional<std::string> text = collector.tryReceive()) {
            shown.push_back(*text);
        }
        return shown.size() == 2;
    }));
    std::thread([&] { scope.cancelAndJoin(); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<std::string> { "设置未保存，请重试", "设置未保存，请重试" }));
    EXPECT_EQ(reported.load(), 1);
}

TEST(LaunchAndForget, WithTheAreasTextsEachFailurePostsItsOwnTextAndNeverTheExceptions)
{
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    design::TransientMessages messages;
    auto collector = messages.messages().collect();
    std::atomic<int> reported = 0;
    core::Scope scope { [](std::exception_ptr) {} };
    const auto report = [&](std::exception_ptr) { ++reported; };
    launchAndForget(scope, messages, areaTexts(), report, [] { throw OfflineFailure(); });
    launchAndForget(
        scope, messages, areaTexts(), report, [] { throw core::Failure("Missing required member at path: $.items"); });
    launchAndForget(scope, messages, areaTexts(), report, [] { throw core::Cancelled(); });
    std::multiset<std::string> shown;
    ASSERT_TRUE(pumpUntil([&] {
        while (std::optional<std::string> text = collector.tryReceive()) {
            shown.insert(*text);
        }
        return shown.size() == 2;
    }));
    std::thread([&] { scope.cancelAndJoin(); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (std::multiset<std::string> { "网络不可用", "加载失败，请重试" }));
    EXPECT_EQ(reported.load(), 1) << "only the failure the area does not know";
}

} // namespace
} // namespace ui::room
