/*
 * Runs TransientMessageLoop on a hand-driven Main clock and checks the order and time of its show
 * and hide calls. Texts go in through TransientMessages, the loop's callbacks write lines such as
 * "hide @2000" to a log, and the tests compare that log with the expected schedule. A test calls
 * start before it sends, because a text sent with no collector is lost, and firstShown then lets
 * the first text up at time 0.
 */
#include "ui/design/TransientMessageLoop.h"

#include "core/async/Dispatchers.h"
#include "support/TestMain.h"
#include "ui/design/TransientMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace design {
namespace {

using testing_support::TestMain;

/// A loop on the test's Main that writes what the bar does, with the time it happened.
class MessageLoop : public ::testing::Test {
protected:
    TestMain main;
    TransientMessages messages;
    std::vector<std::string> log;
    std::vector<std::string> failures;
    // Declared last so that it is destroyed first, while the clock, the messages and the logs its
    // callbacks use still exist.
    std::unique_ptr<TransientMessageLoop> loop;

    void start(std::function<void(const std::string&)> onShow = {})
    {
        if (!onShow) {
            onShow = [this](const std::string& text) { log.push_back("show " + text + " @" + now()); };
        }
        loop = std::make_unique<TransientMessageLoop>(
            messages,
            [this](std::exception_ptr failure) {
                try {
                    // An exception_ptr can only be read by rethrowing it, so the handler throws it
                    // again and keeps the message.
                    std::rethrow_exception(std::move(failure));
                } catch (const std::exception& escaped) {
                    failures.emplace_back(escaped.what());
                }
            },
            std::move(onShow), [this] { log.push_back("hide @" + now()); });
    }

    [[nodiscard]] std::string now() const { return std::to_string(main.clock.monotonicMillis()); }

    /// Moves Main's clock by `millis`, and the bar must change on the way.
    void step(std::int64_t millis)
    {
        const std::size_t before = log.size();
        main.loop.advanceBy(millis);
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_GT(log.size(), before);
    }

    /// Lets the first text come up.
    void firstShown()
    {
        main.loop.runUntilIdle();
        ASSERT_FALSE(log.empty());
    }
};

TEST_F(MessageLoop, ShowsEachTextForTwoSecondsWithAQuarterSecondBetween)
{
    start();
    messages.send("无法打开链接");
    firstShown();
    messages.send("无法打开公告");
    // Stops one millisecond short of the hide, so that step(1) lands exactly on 2000.
    main.loop.advanceBy(1999);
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
    // Text 0 is already on show and takes no waiting place, so 1 to 8 fill the eight places and 9
    // and 10 are refused.
    EXPECT_EQ(taken, (std::vector<bool> { true, true, true, true, true, true, true, true, false, false }));

    // Each pass covers one hide and the next show, and the show frees a waiting place.
    for (int i = 1; i <= 8; ++i) {
        step(2000);
        step(250);
    }
    // One show for text 0, then a hide and a show for each of the other eight: 1 + 8 * 2 = 17.
    ASSERT_EQ(log.size(), 17U);
    for (int i = 0; i <= 8; ++i) {
        // Shows sit at the even indexes, 2000 + 250 ms apart, so text 8 comes up at 18000.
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

    // The empty text leaves two spaces in its line. The steps end at 4500, before its own hide is
    // due.
    EXPECT_EQ(log,
        (std::vector<std::string> { "show again @0", "hide @2000", "show again @2250", "hide @4250", "show  @4500" }));
}

TEST_F(MessageLoop, NothingReachesTheBarOnceTheLoopIsGone)
{
    start();
    messages.send("shown");
    firstShown();
    loop.reset();
    EXPECT_EQ(messages.messages().collectorCount(), 0U) << "the loop stops collecting at once";
    messages.send("late");
    // Long enough for the pending hide at 2000 and for a show of the late text, so the unchanged
    // log rules out both.
    main.loop.advanceBy(5000);
    EXPECT_EQ(log, (std::vector<std::string> { "show shown @0" }));
}

TEST_F(MessageLoop, TwoHundredLoopsLeaveTheIoPoolFreeForARequest)
{
    std::vector<std::unique_ptr<TransientMessageLoop>> loops;
    for (int i = 0; i < 200; ++i) {
        // All the loops collect from the same messages and stay alive until the test ends. If each
        // held a pool thread while it waited, the request below could find none free.
        loops.push_back(std::make_unique<TransientMessageLoop>(
            messages, [](std::exception_ptr) {}, [](const std::string&) {}, [] {}));
    }
    // Shared with the request, which may outlive a failed test.
    auto served = std::make_shared<std::promise<void>>();
    core::Dispatchers::io().post([served] { served->set_value(); });
    // This wait runs on real time, not on the test's clock.
    EXPECT_EQ(served->get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST_F(MessageLoop, AFailingBarIsReportedAndTheLoopGoesOn)
{
    start([this](const std::string& text) {
        // Logged before the throw, so the log proves the call was made even though it failed.
        log.push_back("show " + text + " @" + now());
        throw std::runtime_error("bar broken");
    });
    messages.send("first");
    messages.send("second");
    firstShown();
    step(2000);
    step(250);

    EXPECT_EQ(failures, (std::vector<std::string> { "bar broken", "bar broken" }));
    // The hide still comes at 2000 after the failed show, and the second text keeps its usual
    // time.
    EXPECT_EQ(log, (std::vector<std::string> { "show first @0", "hide @2000", "show second @2250" }));
}

} // namespace
} // namespace design
