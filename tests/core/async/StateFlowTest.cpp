/*
 * Checks which values of a StateFlow reach its subscribers, and how its changing methods treat
 * equal, stale and concurrent values. A change does not call subscribers directly; they are called
 * when the test pumps the manual loop. Whatever is set between two pumps therefore shrinks to at
 * most one delivery, and the recorded list shows what got through.
 */
#include "core/async/StateFlow.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <thread>

namespace core {
namespace {

using testing_support::ManualLoop;
using testing_support::TestClock;

// Subscribers are called on a manual loop driven by the test's own thread.
class StateFlowTest : public ::testing::Test {
protected:
    Subscription record(const StateFlow<int>& flow)
    {
        return flow.subscribe(loop, [this](const int& value) { seen.push_back(value); });
    }

    TestClock clock;
    // Built on the clock, which must therefore stay declared before it.
    ManualLoop loop { clock };
    std::vector<int> seen;
};

TEST_F(StateFlowTest, SetIgnoresAValueEqualToTheCurrentOne)
{
    StateFlow<int> flow(5);
    const Subscription subscription = record(flow);
    // Delivers the initial 5 on its own. Without this pump, 5 and 6 would form one burst and only
    // the 6 would be recorded.
    loop.runUntilIdle();

    EXPECT_FALSE(flow.set(5));
    EXPECT_TRUE(flow.set(6));
    loop.runUntilIdle();

    EXPECT_EQ(seen, (std::vector<int> { 5, 6 }));
}

TEST_F(StateFlowTest, SubscribersGetTheCurrentValueFirstThenOnlyTheLatestOfABurst)
{
    StateFlow<int> flow(0);
    const Subscription subscription = record(flow);
    loop.runUntilIdle();
    flow.set(1);
    flow.set(2);
    flow.set(3);
    loop.runUntilIdle();

    EXPECT_EQ(seen, (std::vector<int> { 0, 3 }));
}

TEST_F(StateFlowTest, ABurstThatReturnsToTheDeliveredValueDeliversNothing)
{
    StateFlow<int> flow(0);
    const Subscription subscription = record(flow);
    loop.runUntilIdle();
    // The flow does change twice, from 0 to 1 and back, but what counts at delivery is the last
    // value the subscriber got, which is 0 again.
    flow.set(1);
    flow.set(0);
    loop.runUntilIdle();

    EXPECT_EQ(seen, std::vector<int> { 0 });
}

TEST_F(StateFlowTest, AnEndedSubscriptionGetsNothingMoreEvenAfterTheFlowIsGone)
{
    auto flow = std::make_unique<StateFlow<int>>(0);
    Subscription subscription = record(*flow);
    flow->set(1);
    // Cancelled before the first pump, so not even the initial value may arrive.
    subscription.cancel();
    loop.runUntilIdle();
    EXPECT_TRUE(seen.empty());

    Subscription outliving = record(*flow);
    // The flow goes while the first delivery is still pending. Both the pump and the late cancel
    // must cope with a flow that no longer exists.
    flow.reset();
    loop.runUntilIdle();
    outliving.cancel();
    EXPECT_TRUE(seen.empty());
}

struct CompareAndSetCase {
    int expected;
    int next;
    bool answer;
    int after;
    std::size_t deliveries; ///< after the initial value
};

class CompareAndSet : public StateFlowTest, public ::testing::WithParamInterface<CompareAndSetCase> { };

TEST_P(CompareAndSet, ChangesOnlyFromTheExpectedValue)
{
    StateFlow<int> flow(1);
    const Subscription subscription = record(flow);
    loop.runUntilIdle();

    // The answer tells whether the expected value matched, not whether anything changed: going
    // from 1 to 1 answers true and delivers nothing.
    EXPECT_EQ(flow.compareAndSet(GetParam().expected, GetParam().next), GetParam().answer);
    loop.runUntilIdle();

    EXPECT_EQ(flow.value(), GetParam().after);
    // The 1 is the initial delivery, so a real change makes two entries and a refused one leaves
    // one.
    EXPECT_EQ(seen.size(), 1 + GetParam().deliveries);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareAndSet,
    ::testing::Values(CompareAndSetCase { 1, 2, true, 2, 1 }, // matches: changes
        CompareAndSetCase { 3, 2, false, 1, 0 }, // stale: refused
        CompareAndSetCase { 1, 1, true, 1, 0 })); // matches, same value

TEST(StateFlow, UpdateLosesNoConcurrentChange)
{
    StateFlow<int> flow(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&flow] {
            for (int i = 0; i < 2000; ++i) {
                // Reading and writing back must be one step. Four threads adding 2000 each give
                // 8000, and a single overwritten change would leave the total lower.
                flow.update([](int value) { return value + 1; });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(flow.value(), 8000);
}

} // namespace
} // namespace core
