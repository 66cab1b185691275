#pragma once

#include "account/AccountTestSupport.h"

#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/events/EventsPanel.h"
#include "account/upload/EventPhotoSource.h"

#include "core/async/OffMain.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/json/Parser.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ManualLoop.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace account::events::test {

using testing_support::FakeAccountService;

/// The service's clock in the catalogue answers: 2024-03-02 00:00 UTC.
inline constexpr std::int64_t kNow = 1'709'337'600;

/// An event's document of an active participant without rounds.
inline const std::string kParticipant = R"({"participant":{"qq":"10001","status":"active","player":""},"rounds":[]})";

/// A catalogue item of event `id`, open from an hour ago for a day.
inline std::string itemOf(const std::string& id, const std::string& extra = {})
{
    return R"({"id":")" + id + R"(","title":"活动 )" + id + R"(","type":"d2_djpower_v1","state":"published",)"
        + R"("starts":)" + std::to_string(kNow - 3600) + R"(,"submit_ends":)" + std::to_string(kNow + 86400)
        + R"(,"review_ends":)" + std::to_string(kNow + 2 * 86400) + extra + "}";
}

/// A catalogue page of `items` with "pages" and "server_now".
inline std::string pageOf(const std::vector<std::string>& items,
    const std::string& head = R"("pages":1,"server_now":)" + std::to_string(kNow) + ",")
{
    std::string text = "{" + head + R"("items":[)";
    for (std::size_t index = 0; index < items.size(); ++index) {
        text += (index > 0 ? "," : "") + items[index];
    }
    return text + "]}";
}

/// Alice signed in on the fake account service, and her events panel on a manual Main loop over
/// a test clock, with its own data home for the drafts.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() { fake.addAccount({ account::test::kAlice, "alice@example.com", deriveCredential(u"pw") }); }

    ~PanelFixture() override
    {
        panel.reset();
        // This thread is Main, which never joins a task itself.
        core::runOffMain([this] { rooms.cancelAndJoin(); });
        EXPECT_EQ(escaped.load(), 0) << "a task of the panel failed";
    }

    void signIn()
    {
        installed.reset();
        callers.run([&] {
            service.login("alice@example.com", u"pw");
            return true;
        });
    }

    EventsPanel& open(bool signedIn = true, bool canParticipate = true)
    {
        if (signedIn) {
            signIn();
        }
        EventsPanelParams params;
        if (signedIn) {
            params.user = AccountUser { account::test::kAlice, "alice@example.com" };
        }
        params.canParticipate = canParticipate;
        params.references = references;
        if (!installed) {
            installed.emplace(loop);
        }
        panel = std::make_unique<EventsPanel>(
            EventsPanel::Collaborators { service, account::test::transportTo(fake), rooms, loop, clock,
                [this](const std::string& text) { copied.push_back(text); }, [this](std::exception_ptr) { ++reported; },
                photoSource },
            std::move(params));
        return *panel;
    }

    /// Pumps Main until no load or action runs.
    bool settled()
    {
        return loop.runUntil([&] { return !panel->state().loading && !panel->state().busy; });
    }

    [[nodiscard]] std::size_t count(std::string_view method, std::string_view path) const
    {
        return fake.requestsTo(method, path).size();
    }

    testing_support::ScopedDataHome home;
    FakeAccountService fake;
    testing_support::TestClock clock { kNow * 1000, 1'000'000 };
    testing_support::ManualLoop loop { clock };
    testing_support::InMemoryKeychainStore keychain;
    AccountService service { account::test::transportTo(fake),
        SessionVault(keychain, "test.events-session-v1", (home.root() / "session.marker").string()), keychain, clock };
    account::test::Callers callers { clock };
    std::atomic<int> escaped { 0 };
    core::Scope rooms { [this](std::exception_ptr) { ++escaped; }, clock };
    std::map<std::int32_t, EventReference> references;
    std::vector<std::string> copied;
    int reported = 0;
    /// The photo chooser the panels open with; none picks nothing.
    upload::EventPhotoSource* photoSource = nullptr;
    std::unique_ptr<EventsPanel> panel;
    // The upload posts its progress to the app's Main, which is this loop once a panel is open;
    // the sign-in before waits on this thread, which Main may not.
    std::optional<core::ScopedMainDispatcher> installed;
};

} // namespace account::events::test
