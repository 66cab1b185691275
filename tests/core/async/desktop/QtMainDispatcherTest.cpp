/*
 * Checks the Qt main dispatcher against a real event loop and real time. Each test creates the
 * dispatcher on its own thread, posts from there or from workers, and then pumps Qt's events
 * itself, since queued tasks run only during that pump. Delays are checked by order and by lower
 * bounds, never by upper ones, because a busy machine may run a task late. The pump needs the
 * QCoreApplication that the test program's main creates.
 */
#include "core/async/desktop/QtMainDispatcher.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace core {
namespace {

/// Runs the Qt event loop until `done` holds; false after two seconds of real time.
bool pumpUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before the time, so one that already holds succeeds without pumping.
    // The 5 ms limit on each pump keeps both tests coming round often.
    while (!done()) {
        if (waited.elapsed() > 2000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

/// Pumps for `millis` of real time, running whatever comes due.
void pumpFor(int millis)
{
    // Meant for checks that something does not happen: a task that wrongly survived gets this long
    // to show itself.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < millis) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
}

class Log {
public:
    void add(std::string entry)
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }
    // Returns a copy made under the lock, so the caller compares a list that no longer changes.
    [[nodiscard]] std::vector<std::string> entries() const
    {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    [[nodiscard]] std::size_t size() const { return entries().size(); }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

TEST(QtMainDispatcherPosts, RunLaterOnTheLoopInTheOrderPosted)
{
    QtMainDispatcher main;
    Log log;
    main.post([&] { log.add("a"); });
    main.post([&] {
        log.add("b");
        // Posted while "b" runs, when "c" is already queued, so it has to go behind it.
        main.post([&] { log.add("d"); });
    });
    main.post([&] { log.add("c"); });
    EXPECT_EQ(log.size(), 0U) << "a post never runs inline";

    ASSERT_TRUE(pumpUntil([&] { return log.size() == 4; }));
    EXPECT_EQ(log.entries(), (std::vector<std::string> { "a", "b", "c", "d" }));
}

TEST(QtMainDispatcherPosts, FromWorkersRunOnTheMainThread)
{
    QtMainDispatcher main;
    std::atomic<int> onMain { 0 };
    std::atomic<int> ran { 0 };
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            EXPECT_FALSE(main.isMainThread());
            for (int k = 0; k < 25; ++k) {
                main.post([&] {
                    onMain += main.isMainThread() ? 1 : 0;
                    ++ran;
                });
            }
        });
    }
    // The loop is not pumped while the workers run, so posting must not wait for it; otherwise
    // these joins would never return.
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_TRUE(main.isMainThread());
    // 4 workers with 25 posts each make 100, and the next check wants every one of them to have
    // run on the main thread.
    ASSERT_TRUE(pumpUntil([&] { return ran == 100; }));
    EXPECT_EQ(onMain, 100);
}

TEST(QtMainDispatcherDelays, RunInDueOrderAndNotBeforeTheirDelay)
{
    QtMainDispatcher main;
    Log log;
    QElapsedTimer since;
    // Started before the posts, so the time measured can only be longer than the delay, never
    // shorter.
    since.start();
    // Only the two delayed tasks with a wait add to this, so index 0 belongs to "early" and index
    // 1 to "late". It needs no lock because the tasks run on this thread.
    std::vector<qint64> ranAt;
    main.postDelayed(30, [&] {
        log.add("late");
        ranAt.push_back(since.elapsed());
    });
    main.postDelayed(10, [&] {
        log.add("early");
        ranAt.push_back(since.elapsed());
    });
    main.postDelayed(0, [&] { log.add("now"); });

    ASSERT_TRUE(pumpUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log.entries(), (std::vector<std::string> { "now", "early", "late" }));
    EXPECT_GE(ranAt[0], 10);
    EXPECT_GE(ranAt[1], 30);
}

TEST(QtMainDispatcherDelays, CountFromTheCallWhenPostedFromAWorker)
{
    QtMainDispatcher main;
    QElapsedTimer since;
    since.start();
    // -1 means the task has not run yet; the pump below waits for it to change.
    std::atomic<qint64> ranAt { -1 };
    std::atomic<bool> onMain { false };
    std::thread worker([&] {
        main.postDelayed(15, [&] {
            onMain = main.isMainThread();
            ranAt = since.elapsed();
        });
    });
    // The worker is gone before the loop first runs, so the delayed post must not depend on the
    // thread that made it.
    worker.join();

    ASSERT_TRUE(pumpUntil([&] { return ranAt >= 0; }));
    EXPECT_TRUE(onMain);
    EXPECT_GE(ranAt, 15);
}

TEST(QtMainDispatcherDelays, CancelledBeforeDueNeverRun)
{
    QtMainDispatcher main;
    Log log;
    const DelayedPost fromMain = main.postDelayed(5, [&] { log.add("main"); });
    DelayedPost fromWorker;
    std::thread worker([&] { fromWorker = main.postDelayed(5, [&] { log.add("worker"); }); });
    // The join also makes the handle assigned on the worker visible here, before it is used to
    // cancel.
    worker.join();
    main.postDelayed(10, [&] { log.add("kept"); });
    fromMain.cancel();
    fromWorker.cancel();

    // "kept" has the longest delay, so once it has run the two cancelled posts would have come due
    // as well. The extra pumping gives them one more chance to appear.
    ASSERT_TRUE(pumpUntil([&] { return log.size() == 1; }));
    pumpFor(10);
    EXPECT_EQ(log.entries(), (std::vector<std::string> { "kept" }));
}

TEST(QtMainDispatcherLifetime, TasksQueuedWhenItIsDestroyedNeverRun)
{
    // Declared outside the block, so a task that ran after the dispatcher's end would still have a
    // log to write to.
    Log log;
    {
        QtMainDispatcher main;
        main.post([&] { log.add("post"); });
        main.postDelayed(1, [&] { log.add("delayed"); });
    }
    pumpFor(10);
    EXPECT_EQ(log.size(), 0U);
}

TEST(QtMainDispatcherAsMain, ScopesLaunchOnItAndMainImmediateRunsInline)
{
    QtMainDispatcher main;
    // Declared after the dispatcher, so the installation is undone before the dispatcher itself is
    // destroyed.
    ScopedMainDispatcher installed(main);
    Scope scope([](std::exception_ptr) {});
    // Atomic because a worker sets it, while the plain flag beside it is written and read on this
    // thread only.
    std::atomic<bool> workerDone { false };
    bool mainDone = false;
    scope.launch(Dispatchers::io(), [&] {
        delay(1);
        Dispatchers::main().post([&] { mainDone = Dispatchers::onMainThread(); });
        workerDone = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return workerDone && mainDone; }));

    bool inlineRun = false;
    Dispatchers::mainImmediate().post([&] { inlineRun = true; });
    // No pump since the post, so the task must have run inside the call.
    EXPECT_TRUE(inlineRun);
}

} // namespace
} // namespace core
