#pragma once

#include "account/hub/HomeRefreshPart.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace account::hub {

/// The account layer's side of a home refresh: the checks it runs beside the room's own content.
/// Each check is a blocking call on a worker; an empty one is a service this app does not have
/// yet. The time limits are those of each part.
struct PublicChecks {
    static constexpr std::int64_t NICKNAME_LIMIT_MILLIS = 15'000;
    static constexpr std::int64_t QQ_LIMIT_MILLIS = 20'000;
    static constexpr std::int64_t UPDATE_LIMIT_MILLIS = 35'000;
    static constexpr std::int64_t NOTICES_LIMIT_MILLIS = 15'000;
    static constexpr std::int64_t INBOX_LIMIT_MILLIS = 15'000;

    /// Who the checks are for: the account's checks run for a signed-in user only.
    bool signedIn = false;
    /// Today's fortune; reports its own failures.
    std::function<void()> fortune;
    /// The nickname sync: a problem text or none.
    std::function<std::optional<std::string>()> nickname;
    /// The QQ-number sync of the cloud backup: a problem text or none.
    std::function<std::optional<std::string>()> qq;
    /// The software-update check, reusing the start-up check when asked.
    std::function<std::optional<std::string>(bool reuseStartup)> update;
    /// The service notices' refresh, reusing the start-up fetch when asked.
    std::function<std::optional<std::string>(bool reuseStartup)> notices;
    /// The inbox's unread count, forced unless reusing: the account's error text or none.
    std::function<std::optional<std::string>(bool force)> inbox;

    /// Runs every check that applies at once, as child tasks on the I/O dispatcher, and returns
    /// their problems in the order fortune, nickname, QQ, software update, notices, inbox. For a
    /// signed-in user an account check without its service reports that it is not available. A
    /// cancellation of any check (the account changed) ends the whole call. Worker thread only.
    [[nodiscard]] ProblemTexts run(bool reuseStartup) const;
};

} // namespace account::hub
