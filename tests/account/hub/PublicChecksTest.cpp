#include "account/hub/PublicChecks.h"
#include "account/hub/HomeRefreshPart.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace account::hub::test {
namespace {

using Texts = std::vector<std::string>;

/// Runs the checks as a task of a scope on a test clock, as the rooms' refresh does.
class PublicChecksTest : public ::testing::Test {
protected:
    std::future<Texts> start(PublicChecks checks, bool reuseStartup, std::int64_t outerLimit = 40'000)
    {
        auto promise = std::make_shared<std::promise<Texts>>();
        std::future<Texts> result = promise->get_future();
        scope.launch(core::Dispatchers::io(), [promise, checks = std::move(checks), reuseStartup, outerLimit] {
            try {
                promise->set_value(core::withTimeout(outerLimit, [&] { return checks.run(reuseStartup); }));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return result;
    }

    static Texts wait(std::future<Texts>& result)
    {
        EXPECT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        return result.get();
    }

    testing_support::TestClock clock;
    core::Scope scope { [](std::exception_ptr) {}, clock };
};

TEST_F(PublicChecksTest, TheGuestRunsTheFortuneTheUpdateAndTheNoticesOnly)
{
    std::atomic<int> fortunes { 0 };
    PublicChecks checks;
    checks.fortune = [&] { ++fortunes; };
    checks.update = [](bool) { return std::optional<std::string>("已是最新"); };
    checks.notices = [](bool) { return std::optional<std::string>("网络不可用"); };
    checks.nickname = [] { return std::optional<std::string>("never"); };

    auto result = start(checks, true);

    EXPECT_EQ(wait(result), (Texts { "软件更新：已是最新", "公告：网络不可用" }));
    EXPECT_EQ(fortunes, 1);
}

TEST_F(PublicChecksTest, ASignedInAccountPassesTheReuseOnAndInvertsItForTheInbox)
{
    struct Case {
        bool reuse;
        bool expectedForce;
    };
    for (const Case c : { Case { true, false }, Case { false, true } }) {
        std::atomic<int> updateReuse { -1 };
        std::atomic<int> noticesReuse { -1 };
        std::atomic<int> inboxForce { -1 };
        PublicChecks checks;
        checks.signedIn = true;
        checks.fortune = [] {};
        checks.nickname = [] { return std::nullopt; };
        checks.qq = [] { return std::nullopt; };
        checks.update = [&](bool reuse) {
            updateReuse = reuse;
            return std::nullopt;
        };
        checks.notices = [&](bool reuse) {
            noticesReuse = reuse;
            return std::nullopt;
        };
        checks.inbox = [&](bool force) {
            inboxForce = force;
            return std::nullopt;
        };

        auto result = start(checks, c.reuse);

        EXPECT_EQ(wait(result), Texts {}) << "all went well";
        EXPECT_EQ(updateReuse, c.reuse);
        EXPECT_EQ(noticesReuse, c.reuse);
        EXPECT_EQ(inboxForce, c.expectedForce);
    }
}

TEST_F(PublicChecksTest, AccountChecksWithoutTheirServiceReportThatTheyAreNotAvailableInTableOrder)
{
    PublicChecks checks;
    checks.signedIn = true;
    checks.update = [](bool) { return std::optional<std::string>("u"); };
    checks.notices = [](bool) -> std::optional<std::string> { throw core::Failure("boom"); };

    auto result = start(checks, false);

    EXPECT_EQ(wait(result),
        (Texts { "昵称同步：暂未完成，请稍后重试", "QQ同步：QQ同步暂不可用", "软件更新：u",
            "公告：暂未完成，请稍后重试", "站内信：站内信暂不可用" }));
}

TEST_F(PublicChecksTest, AHangingUpdateTimesOutAtItsLimitWhileTheOthersStillReport)
{
    std::promise<void> noticesDone;
    PublicChecks checks;
    checks.update = [](bool) -> std::optional<std::string> {
        core::delay(60'000);
        return std::nullopt;
    };
    checks.notices = [&](bool) {
        noticesDone.set_value();
        return std::optional<std::string>("n");
    };

    auto result = start(checks, false);
    noticesDone.get_future().wait();
    ASSERT_TRUE(clock.awaitWaiters(3)) << "the update's wait and the two limits";
    clock.advanceBy(PublicChecks::UPDATE_LIMIT_MILLIS);

    EXPECT_EQ(wait(result), (Texts { "软件更新：连接超时，可稍后重试", "公告：n" }));
}

TEST_F(PublicChecksTest, AnAccountSwitchDuringTheQqCheckEndsTheWholeCheck)
{
    PublicChecks checks;
    checks.signedIn = true;
    checks.qq = []() -> std::optional<std::string> { throw core::Cancelled("账号已切换"); };
    checks.update = [](bool) { return std::nullopt; };

    auto result = start(checks, false);

    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_THROW(result.get(), core::Cancelled);
}

TEST(HomeRefreshPart, TurnsItsOwnTimeOutAndFailuresIntoTextsButLeavesTheCallersLimitToTheCaller)
{
    testing_support::TestClock clock;
    core::Scope scope { [](std::exception_ptr) {}, clock };

    auto own = scope.async(core::Dispatchers::io(), [] {
        return homeRefreshPart("公告", 1'000, [] {
            core::delay(5'000);
            return ProblemTexts {};
        });
    });
    ASSERT_TRUE(clock.awaitWaiters(2));
    clock.advanceBy(1'000);
    EXPECT_EQ(own.await(), ProblemTexts { "公告：连接超时，可稍后重试" });

    auto failed = scope.async(core::Dispatchers::io(),
        [] { return homeRefreshPart("公告", 1'000, []() -> ProblemTexts { throw core::InvalidState(); }); });
    EXPECT_EQ(failed.await(), ProblemTexts { "公告：暂未完成，请稍后重试" });

    auto outer = scope.async(core::Dispatchers::io(), [] {
        try {
            return core::withTimeout(1'000, [] {
                return homeRefreshPart("公告", 5'000, [] {
                    core::delay(10'000);
                    return ProblemTexts {};
                });
            });
        } catch (const core::TimeoutCancelled& timeOut) {
            return ProblemTexts { "caller's " + std::to_string(timeOut.limitMillis()) };
        }
    });
    ASSERT_TRUE(clock.awaitWaiters(3));
    clock.advanceBy(1'000);
    EXPECT_EQ(outer.await(), ProblemTexts { "caller's 1000" }) << "the caller's limit, not this part's";
}

} // namespace
} // namespace account::hub::test
