#pragma once

#include "account/AccountTestSupport.h"

#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxRowTests.h"
#include "account/inbox/InboxSession.h"
#include "account/inbox/desktop/EncryptedInboxStore.h"

#include "core/async/Scope.h"
#include "core/json/Parser.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace account::inbox::test {

using testing_support::FakeAccountService;

/// Message `n`'s id.
inline std::string idOf(int n)
{
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
    return id;
}

/// Message `n` of `kind`, created `n` minutes after 2024-03-01 00:00 UTC.
inline FakeAccountService::InboxMessage messageOf(int n, std::string kind = "admin")
{
    FakeAccountService::InboxMessage message;
    message.id = idOf(n);
    message.kind = std::move(kind);
    message.title = "标题 " + std::to_string(n);
    message.body = "正文 " + std::to_string(n);
    message.created = 1'709'251'200 + n * 60;
    return message;
}

/// Alice signed in for real on the fake account service, her inbox session over the encrypted
/// store in a data directory of its own, the rooms' scope on a test clock, and her community
/// account with the unread count the session keeps.
class SessionFixture : public ::testing::Test {
protected:
    SessionFixture()
    {
        fake.addAccount({ account::test::kAlice, "alice@example.com", deriveCredential(u"pw") });
        callers.run([&] {
            service.login("alice@example.com", u"pw");
            return true;
        });
    }

    ~SessionFixture() override
    {
        if (session) {
            session->close();
        }
        rooms.cancelAndJoin();
        EXPECT_EQ(escaped.load(), 0) << "a task of the session failed";
    }

    /// A new session of Alice over what her store holds.
    InboxSession& open()
    {
        if (session) {
            session->close();
        }
        session = InboxSession::make(alice, std::make_unique<EncryptedInboxStore>(keychain, account::test::kAlice),
            rooms, [this](std::exception_ptr) { ++reported; });
        return *session;
    }

    /// Refreshes and waits for the refresh to end.
    void refreshed()
    {
        session->refresh();
        ASSERT_TRUE(account::test::eventually([&] { return !session->refreshing().value(); }));
    }

    /// Waits until no job of the session's kinds runs.
    bool settled()
    {
        return account::test::eventually([&] {
            return !session->refreshing().value() && !session->writing().value() && !session->loadingOlder().value();
        });
    }

    [[nodiscard]] std::shared_ptr<const InboxCacheState> state() const { return session->state().value(); }
    [[nodiscard]] std::int32_t unread() const { return alice->unread().value(); }
    /// How often the unread count was read from the service.
    [[nodiscard]] std::size_t unreadReads() const
    {
        return fake.requestsTo("GET", community::CommunityAccount::UNREAD_PATH).size();
    }
    [[nodiscard]] std::vector<std::string> shownIds(std::string_view kind) const
    {
        std::vector<std::string> ids;
        for (const InboxRows::Entry& entry : session->rows(kind)) {
            ids.emplace_back(entry.id.view());
        }
        return ids;
    }

    /// The parsed bodies of the queries sent with `op`, in order.
    [[nodiscard]] std::vector<core::json::Value> queries(std::string_view op) const
    {
        std::vector<core::json::Value> sent;
        for (const auto& request : fake.requestsTo("POST", InboxSession::QUERY_PATH)) {
            core::json::Value body = core::json::parse(request.body);
            if (body.find("op")->asString() == op) {
                sent.push_back(std::move(body));
            }
        }
        return sent;
    }

    testing_support::ScopedDataHome home;
    FakeAccountService fake;
    testing_support::TestClock clock { 1'709'337'600'000, 1'000'000 };
    testing_support::InMemoryKeychainStore keychain;
    AccountService service { account::test::transportTo(fake),
        SessionVault(keychain, "test.inbox-session-v1", (home.root() / "session.marker").string()), keychain, clock };
    account::test::Callers callers { clock };
    std::atomic<int> escaped { 0 };
    core::Scope rooms { [this](std::exception_ptr) { ++escaped; }, clock };
    // Alice's community account: the unread count the session keeps.
    std::shared_ptr<community::CommunityAccount> alice
        = std::make_shared<community::CommunityAccount>(service, account::test::kAlice, clock);
    std::atomic<int> reported { 0 };
    std::shared_ptr<InboxSession> session;
};

} // namespace account::inbox::test
