#pragma once

#include "account/AccountHttp.h"
#include "account/AccountUser.h"
#include "account/events/EventReference.h"

#include "core/async/Scope.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace core {
class Clock;
class MainDispatcher;
} // namespace core

namespace account {
class AccountService;
}

namespace account::upload {
class EventPhotoSource;
}

namespace account::events {

/// What the panel is opened with: the host's seven parameters, as one record.
struct EventsPanelParams {
    /// None for a guest.
    std::optional<AccountUser> user;
    /// The player's local references by key mode.
    std::map<std::int32_t, EventReference> references;
    /// Asks the host to refresh the player's DJMAX records.
    std::function<void()> onRefreshReference;
    /// The capability "events.participate": without it only GET requests go out.
    bool canParticipate = true;
    /// The game the sign-in prompt hands on with the page "events".
    std::string loginGame = "djmax";
};

/// What the panel works with.
struct EventsPanelCollaborators {
    /// Outlives the panel.
    AccountService& service;
    /// The transport of the guest's public catalogue, without token.
    AccountHttp guestHttp;
    core::Scope& parent;
    core::MainDispatcher& main;
    core::Clock& clock;
    /// The verification command's way to the clipboard.
    std::function<void(const std::string&)> copy;
    /// Failures no event text names.
    core::Scope::FailureHandler report;
    /// Where picked score photos come from; none picks nothing. Outlives the panel.
    upload::EventPhotoSource* photos = nullptr;
};

} // namespace account::events
