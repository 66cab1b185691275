#include "CommunityFixture.h"

#include "account/community/CommunityAccount.h"
#include "account/community/CommunityTexts.h"

#include "support/Reply.h"

#include <gtest/gtest.h>

namespace account::community::test {
namespace {

class CommunityAccountTest : public CommunityFixture {
protected:
    CommunityAccountTest() { signIn(); }

    void refresh(bool force = false)
    {
        callers.run([&] { account.refreshUnread(force); });
    }
    [[nodiscard]] std::size_t asked() const { return fake.requestsTo("GET", CommunityAccount::UNREAD_PATH).size(); }

    CommunityAccount account { service, kAlice, clock };
};

TEST_F(CommunityAccountTest, RefreshesAreSpacedBy30SecondsUnlessForced)
{
    fake.setUnread(kAlice, "3");
    refresh();
    EXPECT_EQ(asked(), 1U);
    EXPECT_EQ(account.unread().value(), 3);

    clock.advanceBy(29'999);
    refresh();
    EXPECT_EQ(asked(), 1U);
    clock.advanceBy(1);
    refresh();
    EXPECT_EQ(asked(), 2U);

    // A forced one goes at once and starts the wait again.
    refresh(true);
    refresh(true);
    EXPECT_EQ(asked(), 4U);
    clock.advanceBy(29'999);
    refresh();
    EXPECT_EQ(asked(), 4U);
}

TEST_F(CommunityAccountTest, TheCountIsClampedInto32Bits)
{
    const struct {
        const char* literal;
        std::int32_t stored;
    } cases[] = {
        { "-5", 0 },
        { "5000000000", 2'147'483'647 },
        { "2147483647", 2'147'483'647 },
        { "12", 12 },
        { "\"7\"", 7 },
        { "1.5", 0 },
        { "null", 0 },
    };
    for (const auto& c : cases) {
        fake.setUnread(kAlice, c.literal);
        refresh(true);
        EXPECT_EQ(account.unread().value(), c.stored) << c.literal;
        EXPECT_EQ(account.error().value(), std::nullopt) << c.literal;
    }
}

TEST_F(CommunityAccountTest, AFailureKeepsTheCountAndStillWaits)
{
    fake.setUnread(kAlice, "4");
    refresh();
    fake.setFault("GET", CommunityAccount::UNREAD_PATH, testing_support::FakeAccountService::Fault { 503 });
    refresh(true);
    EXPECT_EQ(account.unread().value(), 4);
    EXPECT_EQ(account.error().value(), "服务暂时不可用");
    refresh();
    EXPECT_EQ(asked(), 2U);

    // An answer whose count is no primitive is not the service's text: the feature's own shows.
    fake.setFault("GET", CommunityAccount::UNREAD_PATH, std::nullopt);
    fake.setUnread(kAlice, "{}");
    refresh(true);
    EXPECT_EQ(account.error().value(), texts::kInboxUnavailable);

    fake.setUnread(kAlice, "9");
    refresh(true);
    EXPECT_EQ(account.unread().value(), 9);
    EXPECT_EQ(account.error().value(), std::nullopt);
}

TEST_F(CommunityAccountTest, UpdatesCountOnlyWhileTheOwnerIsSignedIn)
{
    account.updateUnread(6);
    EXPECT_EQ(account.unread().value(), 6);
    account.updateUnread(-1);
    EXPECT_EQ(account.unread().value(), 0);
    account.updateUnread(2);

    signOut();
    account.updateUnread(8);
    EXPECT_EQ(account.unread().value(), 2);

    signIn("bob@example.com");
    account.updateUnread(8);
    EXPECT_EQ(account.unread().value(), 2);
}

TEST_F(CommunityAccountTest, AnotherAccountSignedInCancelsTheRefresh)
{
    signOut();
    signIn("bob@example.com");
    EXPECT_EQ(callers.cancellationOf([&] { account.refreshUnread(true); }), "账号已切换");
    EXPECT_EQ(asked(), 0U);
    EXPECT_EQ(account.error().value(), std::nullopt);
}

} // namespace
} // namespace account::community::test
