/*
 * Checks a channel's rules for room, order and closing, mostly from the test thread alone. A call
 * that has to wait runs on the io dispatcher, while the test thread makes room or closes the
 * channel. Channels and logs are declared before the scope whose tasks use them, so they are
 * destroyed after it.
 */
#include "AsyncTestHelpers.h"

#include "core/async/Channel.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace core {
namespace {

using async_test::EventLog;
using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;

TEST(Channel, ABoundedChannelRefusesWhenFullAndSendWaitsForRoom)
{
    FailureLog failures;
    Channel<int> channel(2);
    JoiningScope scope(failures.handler());
    EXPECT_TRUE(channel.trySend(1));
    EXPECT_TRUE(channel.trySend(2));
    EXPECT_FALSE(channel.trySend(3));

    const Job sender = scope.launch(Dispatchers::io(), [&] { channel.send(3); });

    // Holds whether or not the worker has reached send: both slots stay taken until the receive
    // below.
    EXPECT_FALSE(sender.isCompleted());
    EXPECT_EQ(channel.receive(), 1);
    EXPECT_TRUE(eventually([&] { return sender.isCompleted(); }));
    EXPECT_EQ(channel.receive(), 2);
    EXPECT_EQ(channel.receive(), 3);
}

TEST(Channel, AnUnlimitedChannelNeverRefuses)
{
    Channel<int> channel;
    for (int i = 0; i < 10'000; ++i) {
        ASSERT_TRUE(channel.trySend(i));
    }
    EXPECT_EQ(channel.receive(), 0);
}

TEST(Channel, AfterCloseQueuedValuesAreStillReceivedThenItReportsClosed)
{
    Channel<std::string> channel;
    channel.send("甲");
    channel.send("乙");

    EXPECT_TRUE(channel.close());
    // The result tells whether this call did the closing, so closing twice is harmless and returns
    // false.
    EXPECT_FALSE(channel.close());

    EXPECT_FALSE(channel.trySend("丙"));
    EXPECT_THROW(channel.send("丙"), ChannelClosed);
    EXPECT_EQ(channel.receive(), "甲");
    EXPECT_EQ(channel.tryReceive(), "乙");
    // Once drained, receive throws while tryReceive returns an empty optional.
    EXPECT_THROW(channel.receive(), ChannelClosed);
    EXPECT_FALSE(channel.tryReceive().has_value());
}

TEST(Channel, CloseWakesWaitingReceiversAndSenders)
{
    FailureLog failures;
    Channel<int> empty;
    Channel<int> full(1);
    full.send(0);
    EventLog log;
    JoiningScope scope(failures.handler());
    // Logs only when the wait ends with ChannelClosed. A wait that returned normally would leave
    // the log one entry short of the two awaited below.
    const auto waitFor = [&log](const std::string& name, const std::function<void()>& wait) {
        try {
            wait();
        } catch (const ChannelClosed&) {
            log.add(name + " closed");
        }
    };
    scope.launch(Dispatchers::io(), [&] { waitFor("receiver", [&] { empty.receive(); }); });
    scope.launch(Dispatchers::io(), [&] { waitFor("sender", [&] { full.send(1); }); });

    // The workers need not be waiting yet: receive and send on a channel that is already closed
    // throw the same exception.
    empty.close();
    full.close();

    ASSERT_TRUE(log.reaches(2));
    auto entries = log.entries();
    // The two workers race to the log, so their order is not fixed.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string> { "receiver closed", "sender closed" }));
}

} // namespace
} // namespace core
