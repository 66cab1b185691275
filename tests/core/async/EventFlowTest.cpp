/*
 * Checks how an EventFlow passes events on: what it buffers, what it refuses, when an emitter has
 * to wait and what happens when a listener leaves. The test reads collectors itself, while
 * subscribers are callbacks on a dispatcher: either main, whose loop the test turns by hand, or
 * io. Room depends on every listener, so the slowest one holds back the whole flow. What a
 * subscriber's callback writes to is declared before the subscription, and so outlives it.
 */
#include "AsyncTestHelpers.h"

#include "core/async/Dispatchers.h"
#include "core/async/EventFlow.h"
#include "core/async/Scope.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace core {
namespace {

using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;
using testing_support::TestMain;

TEST(EventFlow, AnEventWithNobodyCollectingIsLost)
{
    EventFlow<std::string> flow(8);

    // With no collector there is no full buffer, so the answer is true although nobody gets the
    // event.
    EXPECT_TRUE(flow.tryEmit("无人接收"));

    auto collector = flow.collect();
    // A collector starts empty: events from before collect() are not replayed.
    EXPECT_FALSE(collector.tryReceive().has_value());
}

TEST(EventFlow, HoldsUpToItsBufferForACollectorAndRefusesTheRest)
{
    EventFlow<int> flow(8);
    auto collector = flow.collect();
    std::vector<bool> answers;
    // Ten tries against a buffer of 8: 0 to 7 are taken, 8 and 9 are refused and do not turn up
    // later.
    for (int i = 0; i < 10; ++i) {
        answers.push_back(flow.tryEmit(i));
    }
    EXPECT_EQ(answers, (std::vector<bool> { true, true, true, true, true, true, true, true, false, false }));

    std::vector<int> received;
    // The condition tests whether the optional holds a value, not the value itself, so event 0
    // does not end the loop.
    while (const auto value = collector.tryReceive()) {
        received.push_back(*value);
    }
    EXPECT_EQ(received, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }));
    EXPECT_TRUE(flow.tryEmit(10));
}

TEST(EventFlow, TheSlowestCollectorDecidesWhetherThereIsRoom)
{
    EventFlow<int> flow(1);
    auto fast = flow.collect();
    auto slow = flow.collect();
    ASSERT_TRUE(flow.tryEmit(1));
    EXPECT_EQ(fast.tryReceive(), 1);

    // fast has room, but slow still holds 1 in its only slot, and that refuses the event for the
    // whole flow.
    EXPECT_FALSE(flow.tryEmit(2));
    EXPECT_EQ(slow.tryReceive(), 1);
    EXPECT_TRUE(flow.tryEmit(2));
    EXPECT_EQ(fast.tryReceive(), 2);
    EXPECT_EQ(slow.tryReceive(), 2);
}

TEST(EventFlow, EmitWaitsUntilTheCollectorTakesAnEvent)
{
    FailureLog failures;
    EventFlow<int> flow(1);
    auto collector = flow.collect();
    ASSERT_TRUE(flow.tryEmit(1));
    JoiningScope scope(failures.handler());

    const Job emitter = scope.launch(Dispatchers::io(), [&] { flow.emit(2); });

    // Holds at whatever point the worker is: the only slot keeps 1 until the first receive.
    EXPECT_FALSE(emitter.isCompleted());
    EXPECT_EQ(collector.receive(), 1);
    // Waits if necessary until the emitter has put 2 into the freed slot.
    EXPECT_EQ(collector.receive(), 2);
    EXPECT_TRUE(eventually([&] { return emitter.isCompleted(); }));
}

TEST(EventFlow, ACollectorThatLeavesFreesAWaitingEmitter)
{
    FailureLog failures;
    EventFlow<int> flow(1);
    // An optional lets the test destroy the collector early, through reset().
    auto collector = std::make_optional(flow.collect());
    ASSERT_TRUE(flow.tryEmit(1));
    JoiningScope scope(failures.handler());
    const Job emitter = scope.launch(Dispatchers::io(), [&] { flow.emit(2); });

    // The unread 1 goes with the collector. Nothing is full any more, so emit(2) returns although
    // nobody receives the event.
    collector.reset();

    EXPECT_TRUE(eventually([&] { return emitter.isCompleted(); }));
    EXPECT_EQ(flow.collectorCount(), 0U);
}

TEST(EventFlowSubscription, HandsOverEveryEventInOrderOnItsDispatcher)
{
    TestMain main;
    EventFlow<int> flow(8);
    std::vector<int> received;
    const Subscription subscription = flow.subscribe(Dispatchers::main(), [&](const int& value) {
        EXPECT_TRUE(Dispatchers::onMainThread());
        received.push_back(value);
    });
    // Emitting from a second thread makes the main-thread check above meaningful: a callback run
    // directly by the emitter would fail it.
    std::thread emitter([&] {
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(flow.tryEmit(i));
        }
    });
    emitter.join();

    EXPECT_TRUE(main.loop.runUntil([&] { return received.size() == 5; }));
    EXPECT_EQ(received, (std::vector<int> { 0, 1, 2, 3, 4 }));
}

TEST(EventFlowSubscription, EventsNotHandedOverYetTakeRoomInTheBuffer)
{
    TestMain main;
    EventFlow<int> flow(2);
    std::vector<int> received;
    const Subscription subscription
        = flow.subscribe(Dispatchers::main(), [&](const int& value) { received.push_back(value); });

    EXPECT_TRUE(flow.tryEmit(1));
    EXPECT_TRUE(flow.tryEmit(2));
    EXPECT_FALSE(flow.tryEmit(3)) << "Main has not run the subscriber yet";
    main.loop.runUntilIdle();
    // The loop turn has emptied the buffer. The refused 3 is not tried again, hence 1, 2, 4 at the
    // end.
    EXPECT_TRUE(flow.tryEmit(4));
    main.loop.runUntilIdle();

    EXPECT_EQ(received, (std::vector<int> { 1, 2, 4 }));
}

TEST(EventFlowSubscription, EndingItWaitsForACallInProgressAndStopsTheRest)
{
    EventFlow<int> flow(8);
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls { 0 };
    std::atomic<bool> ended { false };
    Subscription subscription = flow.subscribe(Dispatchers::io(), [&](const int&) {
        // Only the first call is held, so that the subscription can be ended in the middle of it.
        if (++calls == 1) {
            entered.set_value();
            released.wait();
        }
        // The first call gets here after the release but before cancel() has returned, so ended is
        // still false for it.
        EXPECT_FALSE(ended.load()) << "no call after the subscription ended";
    });
    ASSERT_TRUE(flow.tryEmit(1));
    ASSERT_EQ(entered.get_future().wait_for(async_test::patience), std::future_status::ready);
    // Waits behind the held call. Ending the subscription must discard it, or a second call would
    // find ended set.
    ASSERT_TRUE(flow.tryEmit(2));

    std::thread canceller([&] {
        subscription.cancel();
        ended = true;
    });
    // Gives the canceller time to get into cancel(). If its thread starts late, ended is still
    // false, so the check does not fail for that reason.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(ended.load()) << "cancel waits for the call in progress";
    release.set_value();
    canceller.join();
    EXPECT_TRUE(flow.tryEmit(3));
    EXPECT_EQ(flow.collectorCount(), 0U);
}

TEST(EventFlowSubscription, ASubscriberMayEndItsOwnSubscription)
{
    TestMain main;
    EventFlow<int> flow(8);
    std::vector<int> received;
    // Declared empty first so that the callback can capture it by reference. The callback runs
    // only when the loop turns, after the assignment below.
    Subscription subscription;
    subscription = flow.subscribe(Dispatchers::main(), [&](const int& value) {
        received.push_back(value);
        // Called from within the very call that cancel() otherwise waits for, so here it must
        // return instead of waiting for itself. Event 2, already buffered, is dropped.
        subscription.cancel();
    });
    ASSERT_TRUE(flow.tryEmit(1));
    ASSERT_TRUE(flow.tryEmit(2));
    main.loop.runUntilIdle();

    EXPECT_EQ(received, (std::vector<int> { 1 }));
    EXPECT_EQ(flow.collectorCount(), 0U);
}

TEST(EventFlowSubscription, TwoHundredSubscribersLeaveTheIoPoolFreeForARequest)
{
    EventFlow<int> flow(8);
    std::atomic<int> received { 0 };
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 200; ++i) {
        // If an idle subscription occupied a worker, 200 of them could use up the pool and the
        // request posted below would not be served in time.
        subscriptions.push_back(flow.subscribe(Dispatchers::io(), [&](const int&) { ++received; }));
    }
    // Shared with the posted task, so the promise stays alive even if the wait gives up and the
    // test ends first.
    auto served = std::make_shared<std::promise<void>>();
    Dispatchers::io().post([served] { served->set_value(); });
    EXPECT_EQ(served->get_future().wait_for(async_test::patience), std::future_status::ready);

    ASSERT_TRUE(flow.tryEmit(1));
    EXPECT_TRUE(eventually([&] { return received == 200; }));
}

TEST(EventFlowCollector, NotifiesWhenEventsWaitAndLetsTheTakerPaceItself)
{
    TestMain main;
    EventFlow<int> flow(8);
    auto collector = flow.collect();
    ASSERT_TRUE(flow.tryEmit(1));
    int wakes = 0;
    // The callback only learns that events wait and takes none, so all three stay buffered until
    // the test receives them.
    collector.notify(Dispatchers::main(), [&] { ++wakes; });
    main.loop.runUntilIdle();
    EXPECT_EQ(wakes, 1) << "one event already waited";

    ASSERT_TRUE(flow.tryEmit(2));
    ASSERT_TRUE(flow.tryEmit(3));
    main.loop.runUntilIdle();
    EXPECT_EQ(wakes, 2) << "emits before the call merge into it";
    EXPECT_EQ(collector.tryReceive(), 1);
    EXPECT_EQ(collector.tryReceive(), 2);

    // Event 3 is still unread. Closing drops it, so the last tryReceive finds nothing, and event 4
    // brings no further wake.
    collector.close();
    EXPECT_TRUE(flow.tryEmit(4));
    main.loop.runUntilIdle();
    EXPECT_EQ(wakes, 2);
    EXPECT_FALSE(collector.tryReceive().has_value());
}

} // namespace
} // namespace core
