#include "ui/design/TransientMessageLoop.h"

#include "support/TestMain.h"
#include "ui/design/TransientMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace design {
namespace {

using testing_support::TestMain;

/// A loop on a test clock that writes what the bar does, with the time it happened.
class MessageLoop : public ::testing::Test {
protected:
    TestMain main;
    TransientMessages messages;
    std::vector<std::string> log;
    std::unique_ptr<TransientMessageLoop> loop;

    // The loop's task may still be waiting on this test's clock when the loop goes: let it end
    // before the clock does.
    void TearDown() override
    {
        loop.reset();
        EXPECT_TRUE(main.loop.runUntil([&] { return messages.messages().collectorCount() == 0; }));
    }

    void start()
    {
        loop = std::make_unique<TransientMessageLoop>(
            messages, main.clock, [this](const std::string& text) { log.push_back("show " + text + " @" + now()); },
            [this] { log.push_back("hide @" + now()); });
    }

    [[nodiscard]] std::string now() const { return std::to_string(main.clock.monotonicMillis()); }

    /// Moves the clock by `millis` and waits for the bar's next change, then for the loop's next wait.
    void step(std::int64_t millis)
    {
        const std::size_t before = log.size();
        main.clock.advanceBy(millis);
        ASSERT_TRUE(main.loop.runUntil([&] { return log.size() > before; }));
        ASSERT_TRUE(main.clock.awaitWaiters(1));
    }

    /// Waits for the first text to come up.
    void firstShown()
    {
        ASSERT_TRUE(main.loop.runUntil([&] { return !log.empty(); }));
        ASSERT_TRUE(main.clock.awaitWaiters(1));
    }
};

TEST_F(MessageLoop, ShowsEachTextForTwoSecondsWithAQuarterSecondBetween)
{
    start();
    messages.send("无法打开链接");
    firstShown();
    messages.send("无法打开公告");
    main.clock.advanceBy(1999);
    main.loop.runUntilIdle();
    EXPECT_EQ(log.size(), 1U) << "nothing happens before the 2000 ms are over";
    step(1);
    step(250);
    step(2000);

    EXPECT_EQ(log,
        (std::vector<std::string> { "show 无法打开链接 @0", "hide @2000", "show 无法打开公告 @2250", "hide @4250" }));
}

TEST_F(MessageLoop, ATextSentBeforeTheHostCollectsIsNeverShown)
{
    EXPECT_TRUE(messages.send("too early")) << "with nobody collecting the text is taken and dropped";
    start();
    messages.send("on time");
    firstShown();

    EXPECT_EQ(log, (std::vector<std::string> { "show on time @0" }));
}

TEST_F(MessageLoop, AtMostEightTextsWaitAndTheRestAreLost)
{
    start();
    messages.send("0");
    firstShown();
    std::vector<bool> taken;
    for (int i = 1; i <= 10; ++i) {
        taken.push_back(messages.send(std::to_string(i)));
    }
    EXPECT_EQ(taken, (std::vector<bool> { true, true, true, true, true, true, true, true, false, false }));

    for (int i = 1; i <= 8; ++i) {
        step(2000);
        step(250);
    }
    ASSERT_EQ(log.size(), 17U);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(log[2 * i], "show " + std::to_string(i) + " @" + std::to_string(i * 2250));
    }
}

TEST_F(MessageLoop, RepeatedAndEmptyTextsAreShownEachTime)
{
    start();
    messages.send("again");
    firstShown();
    messages.send("again");
    messages.send("");
    step(2000);
    step(250);
    step(2000);
    step(250);

    EXPECT_EQ(log,
        (std::vector<std::string> { "show again @0", "hide @2000", "show again @2250", "hide @4250", "show  @4500" }));
}

TEST_F(MessageLoop, NothingReachesTheBarOnceTheLoopIsGone)
{
    start();
    messages.send("shown");
    firstShown();
    loop.reset();
    main.clock.advanceBy(5000);
    EXPECT_TRUE(main.loop.runUntil([&] { return messages.messages().collectorCount() == 0; }))
        << "the loop stops collecting";
    EXPECT_EQ(log, (std::vector<std::string> { "show shown @0" }));
}

} // namespace
} // namespace design
