#pragma once

#include "account/AccountUser.h"
#include "account/hub/GameLoginTarget.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace account::hub {

class PlayerGraph;

/// What the account area shows, as AccountFlow decides it.
struct AccountScreen {
    enum class Kind {
        /// The cached service notices are still being read.
        NoticesLoading,
        /// A forced update holds the app; the rooms are gone and the graph is being closed.
        Held,
        /// The stored session is still being restored.
        Checking,
        Login,
        GuestPreparing,
        GuestFailed,
        /// The guest space's rooms over `graph`.
        Guest,
        /// Signed in, while the capability store still holds another owner's switches.
        AwaitingAccess,
        Resolving,
        LocalFailed,
        /// The one-time choice about the data from before accounts.
        LegacyChoice,
        RoomPreparing,
        RoomFailed,
        /// The signed-in account's rooms over `graph`.
        Rooms,
    };

    Kind kind = Kind::NoticesLoading;
    /// Signed in as; none in the guest space and before.
    std::optional<AccountUser> user;
    /// The open graph, in Guest and Rooms only.
    std::shared_ptr<PlayerGraph> graph;
    /// The sign-in target for the rooms of a signed-in account.
    std::optional<GameLoginTarget> loginTarget;
    /// A legacy choice is being stored.
    bool choosing = false;

    friend bool operator==(const AccountScreen&, const AccountScreen&) = default;
};

/// The loading label of a waiting screen, or the text of a failure panel; empty for the others.
[[nodiscard]] std::string_view screenText(AccountScreen::Kind kind);
/// Whether `kind` is a failure panel with a "重试" button.
[[nodiscard]] bool isFailure(AccountScreen::Kind kind);

} // namespace account::hub
