#include "../AccountTestSupport.h"

#include "account/AccountHttp.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/community/CommunityAccount.h"
#include "account/community/PublicAliases.h"
#include "account/hub/RoomsCommunity.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/async/Scope.h"
#include "core/async/StateFlow.h"
#include "djmax/data/AppData.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ManualLoop.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"
#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace account::hub::test {
namespace {

using account::test::eventually;
using account::test::kAlice;

/// The community side of the rooms over a fake account service that serves the community routes:
/// alice signed in, the player's data as a flow the test publishes, Main pumped by the test.
class RoomsCommunityTest : public ::testing::Test {
protected:
    RoomsCommunityTest()
    {
        fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"pw") });
        fake.serveCommunity({ 1, { { 4, "双打" } } });
        callers.run([&] { service.login("alice@example.com", u"pw"); });
    }
    ~RoomsCommunityTest() override
    {
        rooms.reset();
        graph.cancelAndJoin();
        EXPECT_EQ(escaped, 0) << "a task failed";
    }

    void open(std::optional<std::string> uid = kAlice)
    {
        rooms = std::make_unique<RoomsCommunity>(RoomsCommunity::Collaborators { service, aliases, std::move(uid), data,
            { [this] { return data.value().preferences.profileName; },
                [this](std::string_view, std::string_view value) {
                    data.update([&](djmax::AppData next) {
                        next.preferences.profileName = std::string(value);
                        return next;
                    });
                } },
            graph, clock, loop });
    }

    void publish(bool initialized, std::string name)
    {
        data.update([&](djmax::AppData next) {
            next.initialized = initialized;
            next.preferences.profileName = std::move(name);
            return next;
        });
        loop.runUntilIdle();
    }

    [[nodiscard]] std::size_t asked(const char* method, const char* path) const
    {
        return fake.requestsTo(method, path).size();
    }
    [[nodiscard]] bool reaches(const char* method, const char* path, std::size_t count) const
    {
        return eventually([&] { return asked(method, path) >= count; });
    }

    testing_support::ScopedDataHome home;
    testing_support::FakeAccountService fake;
    testing_support::TestClock clock { testing_support::TestClock::defaultWallMillis, 1'000'000 };
    testing_support::ManualLoop loop { clock };
    testing_support::InMemoryKeychainStore keychain;
    std::string marker = (home.root() / "account-install.marker").string();
    AccountService service { account::test::transportTo(fake),
        SessionVault(keychain, "test.rooms-community-v1", marker), keychain, clock };
    account::test::Callers callers { clock };
    community::PublicAliases aliases { core::AtomicDataFile(core::appDataPath("djmax-public-aliases.json")),
        community::PublicAliases::queryOver(std::make_shared<const AccountHttp>(account::test::transportTo(fake))) };
    core::StateFlow<djmax::AppData> data { djmax::AppData {} };
    int escaped = 0;
    core::Scope graph { [this](std::exception_ptr) { ++escaped; }, clock };
    std::unique_ptr<RoomsCommunity> rooms;
};

TEST_F(RoomsCommunityTest, TheGuestGetsTheDictionaryAndNoAccount)
{
    open(std::nullopt);
    EXPECT_EQ(rooms->account(), nullptr);
    EXPECT_EQ(rooms->nameSync(), nullptr);
    ASSERT_TRUE(eventually([&] { return !aliases.state().value().aliasesOf(4).empty(); }));
    EXPECT_EQ(aliases.state().value().aliasesOf(4), std::vector<std::string> { "双打" });

    PublicChecks checks;
    rooms->fillChecks(checks);
    EXPECT_FALSE(checks.nickname);
    EXPECT_FALSE(checks.inbox);
}

TEST_F(RoomsCommunityTest, TheDictionarySyncsOnceForEveryOpeningOfTheProcess)
{
    open();
    ASSERT_TRUE(reaches("POST", community::PublicAliases::QUERY_PATH, 1));
    ASSERT_TRUE(
        eventually([&] { return !aliases.state().value().busy && !aliases.state().value().aliasesOf(4).empty(); }));
    // This opening's unread read too, or the closing cancels it before it is asked and the next
    // opening's is the first.
    ASSERT_TRUE(reaches("GET", community::CommunityAccount::UNREAD_PATH, 1));
    rooms.reset();
    // The next opening's refresh finds the dictionary loaded: it asks nothing. The unread read of
    // that opening is the barrier: the dictionary's refresh was launched before it.
    fake.setUnread(kAlice, "2");
    open();
    ASSERT_TRUE(reaches("GET", community::CommunityAccount::UNREAD_PATH, 2));
    ASSERT_TRUE(eventually([&] { return rooms->account()->unread().value() == 2; }));
    EXPECT_EQ(asked("POST", community::PublicAliases::QUERY_PATH), 1U);
}

TEST_F(RoomsCommunityTest, TheUnreadCountIsReadAtTheStartAndOnEveryReturnPastTheCoolDown)
{
    fake.setUnread(kAlice, "3");
    open();
    ASSERT_NE(rooms->account(), nullptr);
    ASSERT_TRUE(reaches("GET", community::CommunityAccount::UNREAD_PATH, 1));
    ASSERT_TRUE(eventually([&] { return rooms->account()->unread().value() == 3; }));

    clock.advanceBy(30'000);
    fake.setUnread(kAlice, "5");
    rooms->foreground();
    ASSERT_TRUE(reaches("GET", community::CommunityAccount::UNREAD_PATH, 2));
    ASSERT_TRUE(eventually([&] { return rooms->account()->unread().value() == 5; }));
}

TEST_F(RoomsCommunityTest, TheNicknameSyncsWhenTheDataIsReadAndWhenTheNameChanges)
{
    fake.setNickname(kAlice, "夜行者");
    open();
    publish(false, "DJMAX 玩家");
    // Nothing before the data is read: the sync would compare a nickname not loaded yet.
    ASSERT_TRUE(reaches("GET", community::CommunityAccount::UNREAD_PATH, 1));
    EXPECT_EQ(asked("GET", community::ProfileNameSync::PROFILE_PATH), 0U);

    publish(true, "DJMAX 玩家");
    ASSERT_TRUE(reaches("GET", community::ProfileNameSync::PROFILE_PATH, 1));
    // The default name takes the account's: the data space now holds it, and the sync of that
    // change finds both sides agreeing.
    ASSERT_TRUE(eventually([&] { return data.value().preferences.profileName == "夜行者"; }));
    // The change reaches the sync through Main, and its post may land after the value shows.
    ASSERT_TRUE(loop.runUntil([&] { return asked("GET", community::ProfileNameSync::PROFILE_PATH) >= 2; },
        testing_support::waitLimit(std::chrono::seconds(10))));

    publish(true, "星光");
    ASSERT_TRUE(reaches("PATCH", community::ProfileNameSync::NICKNAME_PATH, 1));
    ASSERT_TRUE(eventually([&] { return fake.profileOf(kAlice).first == "星光"; }));
}

TEST_F(RoomsCommunityTest, AHomeRefreshRunsTheNicknameSyncAndTheUnreadCount)
{
    open();
    PublicChecks checks;
    rooms->fillChecks(checks);
    ASSERT_TRUE(checks.nickname);
    ASSERT_TRUE(checks.inbox);

    fake.setNickname(kAlice, "夜行者");
    publish(false, "星光");
    EXPECT_EQ(callers.run([&] { return checks.nickname(); }), "云端与本机昵称不同，请选择保留哪一份。");

    fake.setFault("GET", community::CommunityAccount::UNREAD_PATH, testing_support::FakeAccountService::Fault { 503 });
    EXPECT_EQ(callers.run([&] { return checks.inbox(true); }), "服务暂时不可用");
    fake.setFault("GET", community::CommunityAccount::UNREAD_PATH, std::nullopt);
    EXPECT_EQ(callers.run([&] { return checks.inbox(true); }), std::nullopt);
}

} // namespace
} // namespace account::hub::test
