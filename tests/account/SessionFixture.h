#pragma once

#include "AccountTestSupport.h"

#include "account/AccountService.h"
#include "account/SessionVault.h"
#include "account/StoredSession.h"

#include "core/json/Codec.h"
#include "core/json/Value.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace account::test {

/// An account service over a fake service, a secret store in memory and a test clock, in a data
/// directory of its own.
class SessionFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kService = "test.account-session-v1";

    [[nodiscard]] SessionVault vault() { return SessionVault(keychain, std::string(kService), marker); }

    /// A session of `user` whose access token ends `millisLeft` from now.
    [[nodiscard]] StoredSession sessionOf(
        const std::string& user, std::int64_t millisLeft, std::optional<std::string> pending = std::nullopt) const
    {
        return StoredSession { user, "someone@example.com", "old-access", "old-refresh",
            clock.wallMillis() + millisLeft, std::move(pending) };
    }

    /// Stores `session` and restores it, so the service starts signed in with it.
    void signIn(const StoredSession& session)
    {
        vault().write(session);
        callers.run([&] { service.restore(); });
    }

    [[nodiscard]] std::optional<StoredSession> stored() { return vault().read(); }

    core::json::Value request(std::string_view path, const std::optional<std::string>& expected = std::nullopt)
    {
        return callers.run([&] { return service.request(path, "GET", std::nullopt, expected); });
    }

    [[nodiscard]] std::size_t refreshes() const { return fake.requestsTo("POST", "/v1/auth/refresh").size(); }

    /// Answers renewals with new tokens that last `seconds`.
    void renewWith(std::string access, std::int64_t seconds = 900)
    {
        fake.server().reply("POST", "/v1/auth/refresh",
            testing_support::jsonReply(200,
                R"({"access_token":")" + access + R"(","refresh_token":"new-refresh","expires_in":)"
                    + std::to_string(seconds) + "}"));
    }

    testing_support::ScopedDataHome home;
    testing_support::FakeAccountService fake;
    // Monotonic time starts well after 0, as the system's does: 0 stands for "never" in throttles.
    testing_support::TestClock clock { testing_support::TestClock::defaultWallMillis, 1'000'000 };
    testing_support::InMemoryKeychainStore keychain;
    std::string marker = (home.root() / "account-install.marker").string();
    AccountService service { transportTo(fake), vault(), keychain, clock };
    Callers callers { clock };
};

} // namespace account::test
