#pragma once

#include "account/ServiceNotice.h"
#include "account/ServicePolicy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace account {

/// What ServiceNotices publishes to the notice screens and the account hub; replaced whole on
/// every change.
struct NoticesState {
    /// The cache document is still being read at start.
    bool cacheLoading = true;
    /// At least one bootstrap fetch has ended, well or not.
    bool ready = false;
    bool refreshing = false;
    /// The failure text of the last fetch.
    std::optional<std::string> error;
    std::vector<ServiceNotice> notices;
    ServicePolicy policy;
    /// A forced update holds the app: the force announcement shows and automatic notices wait.
    bool blocked = false;
    std::optional<ServiceNotice> forceNotice;
    bool forceLoading = false;
    std::optional<std::string> forceError;
    /// The force key at which the user chose to continue past the announcement.
    std::optional<std::string> forceDismissedKey;
    /// The notice archive is open.
    bool manualOpen = false;
    /// A sign-in screen is on display.
    bool authActive = false;
    /// A screen reports itself busy.
    bool sceneBusy = false;
    /// Counts stored read marks, so observers look for the pending notice again.
    std::int64_t readGeneration = 0;

    friend bool operator==(const NoticesState&, const NoticesState&) = default;
};

} // namespace account
