#include "AsyncTestHelpers.h"

#include "core/async/Dispatchers.h"
#include "core/async/EventFlow.h"
#include "core/async/Scope.h"

#include <gtest/gtest.h>

#include <optional>

namespace core {
namespace {

using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;

TEST(EventFlow, AnEventWithNobodyCollectingIsLost)
{
    EventFlow<std::string> flow(8);

    EXPECT_TRUE(flow.tryEmit("无人接收"));

    auto collector = flow.collect();
    EXPECT_FALSE(collector.tryReceive().has_value());
}

TEST(EventFlow, HoldsUpToItsBufferForACollectorAndRefusesTheRest)
{
    EventFlow<int> flow(8);
    auto collector = flow.collect();
    std::vector<bool> answers;
    for (int i = 0; i < 10; ++i) {
        answers.push_back(flow.tryEmit(i));
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, true, true, true, true, false, false}));

    std::vector<int> received;
    while (const auto value = collector.tryReceive()) {
        received.push_back(*value);
    }
    EXPECT_EQ(received, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(flow.tryEmit(10));
}

TEST(EventFlow, TheSlowestCollectorDecidesWhetherThereIsRoom)
{
    EventFlow<int> flow(1);
    auto fast = flow.collect();
    auto slow = flow.collect();
    ASSERT_TRUE(flow.tryEmit(1));
    EXPECT_EQ(fast.tryReceive(), 1);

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

    EXPECT_FALSE(emitter.isCompleted());
    EXPECT_EQ(collector.receive(), 1);
    EXPECT_EQ(collector.receive(), 2);
    EXPECT_TRUE(eventually([&] { return emitter.isCompleted(); }));
}

TEST(EventFlow, ACollectorThatLeavesFreesAWaitingEmitter)
{
    FailureLog failures;
    EventFlow<int> flow(1);
    auto collector = std::make_optional(flow.collect());
    ASSERT_TRUE(flow.tryEmit(1));
    JoiningScope scope(failures.handler());
    const Job emitter = scope.launch(Dispatchers::io(), [&] { flow.emit(2); });

    collector.reset();

    EXPECT_TRUE(eventually([&] { return emitter.isCompleted(); }));
    EXPECT_EQ(flow.collectorCount(), 0U);
}

} // namespace
} // namespace core
