#pragma once

#include "account/AccountAccessState.h"
#include "account/AccountState.h"
#include "account/NoticesState.h"
#include "account/hub/AccountScreen.h"
#include "account/hub/BindingChoice.h"
#include "account/hub/GameLoginTarget.h"

#include "core/async/Job.h"
#include "core/async/Scope.h"
#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace core {
class Dispatcher;
}

namespace account {
class AccountBinding;
class AccountService;
} // namespace account

namespace account::hub {

class GameGraphs;
class PlayerGraph;

/// The sign-in state machine of the account area: from the notices, the session and the capability
/// switches it decides between loading, the login screen, the guest space and a signed-in account
/// with its data space, opens the per-player graph for the rooms and publishes one AccountScreen.
///
/// It lives on Main and changes only there; the binding's file reads and the graph's opening run on
/// the I/O dispatcher and come back to Main. Each waiting group (the guest space, one signed-in
/// account) keeps its failure flags and attempts while it shows and starts again when it returns.
/// No failure leaves it: each ends in the failure panel of its group.
class AccountFlow {
public:
    struct Collaborators {
        /// The service notices' state: the cache load, the forced update.
        const core::StateFlow<NoticesState>& notices;
        AccountService& service;
        AccountBinding& binding;
        GameGraphs& graphs;
        core::Dispatcher& main;
        core::Dispatcher& io;
        /// Where the flow's tasks run; its tasks end with the flow.
        core::Scope& scope;
    };

    /// Starts following its inputs and reads the stored guest-mode choice. Main only.
    explicit AccountFlow(Collaborators collaborators);
    ~AccountFlow();
    AccountFlow(const AccountFlow&) = delete;
    AccountFlow& operator=(const AccountFlow&) = delete;

    [[nodiscard]] const core::StateFlow<AccountScreen>& screen() const { return screen_; }

    /// Go on without signing in: remembered for later starts, the guest space opens.
    void skip();
    /// A page asked for a sign-in for `game` and `page`; ignored while signed in.
    void requestLogin(const std::string& game, const std::string& page);
    /// The "重试" of the failure panel on screen.
    void retry();
    /// The legacy choice: keep the data already on this device (`legacy`) or start a new space. One
    /// at a time.
    void chooseLegacy(bool legacy);
    /// The app came to the foreground: the signed-in account's switches are refreshed unless they
    /// were a minute ago.
    void foreground();

private:
    struct Guest {
        bool failed = false;
        int attempt = 0;
        std::shared_ptr<PlayerGraph> graph;
        std::optional<core::Job> producer;
    };
    struct Room {
        std::string storageId;
        int attempt = -1;
        bool failed = false;
        std::shared_ptr<PlayerGraph> graph;
        std::optional<core::Job> producer;
    };
    struct SignedIn {
        std::string uid;
        std::optional<BindingChoice> choice;
        bool failed = false;
        bool choosing = false;
        int attempt = 0;
        std::optional<core::Job> binder;
        std::optional<Room> room;
    };

    void recompute();
    [[nodiscard]] AccountScreen decide();
    [[nodiscard]] AccountScreen guestSpace();
    [[nodiscard]] AccountScreen signedIn(const AccountUser& user);
    void startGuest();
    void startBinding();
    void startRoom();
    void dropGroups();
    void dropGuest();
    void dropSigned();

    /// The way back from a task to the flow: posts a change to Main, where it runs unless the flow
    /// has gone meanwhile.
    struct Back {
        core::Dispatcher* main;
        std::weak_ptr<AccountFlow*> flow;
        void operator()(std::function<void(AccountFlow&)> apply) const;
    };
    /// Runs `work` on I/O in the flow's scope; failures it does not handle end there quietly.
    core::Job onIo(std::function<void(const Back&)> work);

    Collaborators c_;
    std::shared_ptr<AccountFlow*> self_;
    core::StateFlow<AccountScreen> screen_ { AccountScreen {} };
    NoticesState notices_;
    AccountState account_;
    AccountAccessState access_;
    std::optional<bool> visiting_;
    bool showLogin_ = false;
    std::optional<GameLoginTarget> loginTarget_;
    bool held_ = false;
    bool loginShown_ = false;
    std::optional<std::optional<std::string>> bookkept_;
    std::optional<Guest> guest_;
    std::optional<SignedIn> signed_;
    core::Subscription noticesFeed_;
    core::Subscription accountFeed_;
    core::Subscription accessFeed_;
};

} // namespace account::hub
