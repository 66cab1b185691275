#pragma once

#include "FakeGraphs.h"

#include "../AccountTestSupport.h"

#include "account/AccountBinding.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/NoticesState.h"
#include "account/SessionVault.h"
#include "account/hub/AccountFlow.h"

#include "core/AppDirectories.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopeDispatcher.h"
#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ManualLoop.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace account::hub::test {

using account::test::kAlice;
using account::test::kBob;
using Kind = AccountScreen::Kind;

/// The account area over a fake account service, a secret store in memory, the real binding in a
/// data home of its own, fake graphs, a Main the test pumps and a test clock. The capability store
/// follows whoever signs in, as the application makes it.
class HubFixture : public ::testing::Test {
protected:
    HubFixture()
    {
        fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"pw") });
        fake.addAccount({ kBob, "bob@example.com", deriveCredential(u"pw") });
        bindAccess = service.state().subscribe(bindCalls, [this](const AccountState& state) {
            if (!state.checking) {
                const std::optional<std::string> owner = state.user ? std::optional(state.user->id) : std::nullopt;
                workers.launch(core::Dispatchers::io(), [this, owner] { service.access().bind(owner); });
            }
        });
    }

    ~HubFixture() override
    {
        flow.reset();
        bindAccess.cancel();
        workers.cancelAndJoin();
        EXPECT_EQ(escaped, 0) << "a task failed";
    }

    /// Shows the account area; the notice cache is read and the session restored unless told.
    void start(bool restore = true)
    {
        flow = std::make_unique<AccountFlow>(
            AccountFlow::Collaborators { notices, service, *binding, graphs, loop, core::Dispatchers::io(), workers });
        notices.update([](NoticesState state) {
            state.cacheLoading = false;
            return state;
        });
        if (restore) {
            run([this] { service.restore(); });
        }
    }

    [[nodiscard]] AccountScreen screen() const { return flow->screen().value(); }

    /// Pumps Main until the screen is of `kind`.
    [[nodiscard]] ::testing::AssertionResult reaches(Kind kind)
    {
        if (loop.runUntil([&] { return screen().kind == kind; })) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the screen stayed " << static_cast<int>(screen().kind);
    }

    template <class Body> void run(Body body)
    {
        workers
            .async(core::Dispatchers::io(),
                [&] {
                    body();
                    return true;
                })
            .await();
    }

    void login(const std::string& email)
    {
        run([&] { service.login(email, u"pw"); });
    }
    void logout()
    {
        run([&] { service.logout(); });
    }

    /// Writes `text` as the app data file `name`.
    static void writeData(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = core::appDataPath(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    testing_support::ScopedDataHome home;
    testing_support::FakeAccountService fake;
    testing_support::TestClock clock { testing_support::TestClock::defaultWallMillis, 1'000'000 };
    testing_support::ManualLoop loop { clock };
    testing_support::InMemoryKeychainStore keychain;
    std::string marker = (home.root() / "account-install.marker").string();
    AccountService service { account::test::transportTo(fake),
        SessionVault(keychain, "test.account-session-v1", marker), keychain, clock };
    std::unique_ptr<AccountBinding> binding = AccountBinding::forApp();
    core::StateFlow<NoticesState> notices { NoticesState {} };
    FakeGraphs graphs;
    std::atomic<int> escaped { 0 };
    core::Scope workers { [this](std::exception_ptr) { ++escaped; }, clock };
    // A call already under way when the subscription ends still runs: as a task of the workers, it
    // is joined before the fixture goes.
    core::ScopeDispatcher bindCalls { workers, core::Dispatchers::io() };
    core::Subscription bindAccess;
    std::unique_ptr<AccountFlow> flow;
};

} // namespace account::hub::test
