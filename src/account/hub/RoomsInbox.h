#pragma once

#include "account/inbox/InboxSession.h"

#include "core/async/Scope.h"

#include <functional>
#include <memory>
#include <string>

namespace account::community {
class CommunityAccount;
}

namespace account::inbox {
class InboxStore;
}

namespace account::hub {

/// The inbox of one opening of the rooms: for a signed-in account its inbox session over the
/// owner's store and the owner's community account (whose unread count it keeps), in a child of
/// the rooms' scope, closed when the rooms go (its stored copy stays for the owner's next
/// opening); the guest has none. Main thread.
class RoomsInbox {
public:
    struct Collaborators {
        /// The signed-in account's; null for the guest.
        std::shared_ptr<community::CommunityAccount> account;
        /// The owner's store.
        std::function<std::unique_ptr<inbox::InboxStore>(const std::string& owner)> store;
        /// The rooms' scope: the session's jobs run in a child of it.
        core::Scope& roomsScope;
        /// Failures no text of the inbox names.
        core::Scope::FailureHandler report;
    };

    explicit RoomsInbox(Collaborators collaborators);
    /// The rooms leave: the session is closed and its jobs cancelled.
    ~RoomsInbox();
    RoomsInbox(const RoomsInbox&) = delete;
    RoomsInbox& operator=(const RoomsInbox&) = delete;

    /// Null for the guest.
    [[nodiscard]] const std::shared_ptr<inbox::InboxSession>& session() const { return session_; }

private:
    std::shared_ptr<inbox::InboxSession> session_;
};

} // namespace account::hub
