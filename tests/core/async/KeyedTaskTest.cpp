/*
 * Starts and replaces tasks under a key and follows them through a log, where each worker notes
 * its start and its cancellation. An equal key must leave the running task alone, while a new key,
 * cancel() or destroying the KeyedTask must stop it. The clock is not advanced, so workers end
 * only when cancelled.
 */
#include "AsyncTestHelpers.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/KeyedTask.h"
#include "core/async/Scope.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace core {
namespace {

using async_test::EventLog;
using async_test::FailureLog;
using async_test::JoiningScope;
using testing_support::TestClock;

class KeyedTaskTest : public ::testing::Test {
protected:
    // A task that runs until cancelled, noting its start and its end.
    std::function<void()> worker(const std::string& key)
    {
        // Copies key, since the worker runs after this call has returned, and uses the fixture's
        // log through this.
        return [this, key] {
            log.add("start " + key);
            try {
                delay(3'600'000);
            } catch (const Cancelled&) {
                log.add("stop " + key);
                throw;
            }
        };
    }

    std::vector<std::string> sortedLog() const
    {
        auto entries = log.entries();
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    TestClock clock;
    FailureLog failures;
    EventLog log;
    // Declared last and so destroyed first, while the clock and logs used by its tasks still
    // exist.
    JoiningScope scope { failures.handler(), clock };
};

TEST_F(KeyedTaskTest, KeepsTheTaskWhileTheKeyStaysEqualAndRestartsOnAChange)
{
    auto keyed = std::make_unique<KeyedTask<std::string>>(scope, Dispatchers::io());

    EXPECT_TRUE(keyed->launch("a", worker("a")));
    ASSERT_TRUE(log.reaches(1));
    // If this worker started after all, "start a again" would show up in the log compared below.
    EXPECT_FALSE(keyed->launch("a", worker("a again")));
    EXPECT_TRUE(keyed->launch("b", worker("b")));
    ASSERT_TRUE(log.reaches(3));
    // Sorted because "stop a" and "start b" come from different tasks and may arrive in either
    // order.
    EXPECT_EQ(sortedLog(), (std::vector<std::string> { "start a", "start b", "stop a" }));
    EXPECT_EQ(keyed->key(), "b");

    // The scope lives on, so "stop b" must come from destroying the KeyedTask.
    keyed.reset();

    ASSERT_TRUE(log.reaches(4));
    EXPECT_EQ(log.entries().back(), "stop b");
}

TEST_F(KeyedTaskTest, AfterCancelTheSameKeyStartsAgain)
{
    KeyedTask<int> keyed(scope, Dispatchers::io());
    keyed.launch(1, worker("first"));
    ASSERT_TRUE(log.reaches(1));

    keyed.cancel();
    ASSERT_TRUE(log.reaches(2));
    // The key is forgotten along with the task; if 1 were kept, the next launch would see an equal
    // key and refuse.
    EXPECT_FALSE(keyed.key().has_value());
    EXPECT_TRUE(keyed.launch(1, worker("second")));

    ASSERT_TRUE(log.reaches(3));
    EXPECT_EQ(sortedLog(), (std::vector<std::string> { "start first", "start second", "stop first" }));
}

} // namespace
} // namespace core
