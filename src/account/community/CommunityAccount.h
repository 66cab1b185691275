#pragma once

#include "core/async/FairMutex.h"
#include "core/async/StateFlow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {
class Clock;
}

namespace account {
class AccountService;
}

namespace account::community {

/// A signed-in account as the community features see it: the service and the owner every call
/// passes as the expected user, and the count of the inbox's unread site messages with the text
/// of the last failure to read it. One per owner; a guest has none.
class CommunityAccount {
public:
    static constexpr std::int64_t COOL_DOWN_MILLIS = 30'000;
    static constexpr const char* UNREAD_PATH = "/v1/me/inbox/unread";

    /// `service` and `clock` (whose monotonic time spaces the refreshes) outlive it.
    CommunityAccount(AccountService& service, std::string owner, core::Clock& clock);
    CommunityAccount(const CommunityAccount&) = delete;
    CommunityAccount& operator=(const CommunityAccount&) = delete;

    [[nodiscard]] AccountService& service() const { return service_; }
    /// The id of the user it was made for.
    [[nodiscard]] const std::string& owner() const { return owner_; }
    /// Never negative.
    [[nodiscard]] const core::StateFlow<std::int32_t>& unread() const { return unread_; }
    /// None after a successful refresh.
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& error() const { return error_; }

    /// A count the inbox learnt, negative as 0; dropped unless the owner is still the one signed
    /// in. Takes no lock; any thread.
    void updateUnread(std::int32_t count);

    /// Reads the count from the service, at most once per 30 s unless forced (a failed read counts
    /// too). A failure lands in `error`, the count staying; only a cancellation leaves. One call
    /// at a time. Worker thread only.
    void refreshUnread(bool force);

private:
    AccountService& service_;
    std::string owner_;
    core::Clock& clock_;
    core::StateFlow<std::int32_t> unread_ { 0 };
    core::StateFlow<std::optional<std::string>> error_ { std::nullopt };
    core::FairMutex mutex_;
    // Under mutex_: the monotonic time the last request started; none before the first.
    std::optional<std::int64_t> lastRefresh_;
};

} // namespace account::community
