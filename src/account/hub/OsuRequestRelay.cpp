#include "account/hub/OsuRequestRelay.h"

#include "account/AccountAccessState.h"
#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/AccountUser.h"

#include "core/Failure.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace account::hub {

OsuRequestRelay::OsuRequestRelay(AccountService& service, std::string userId)
    : service_(&service)
    , userId_(std::move(userId))
{
}

std::optional<OsuRequestRelay> OsuRequestRelay::forAccount(
    AccountService& service, const std::optional<AccountUser>& user, const AccountAccessState& access)
{
    if (!user || !access.allows("game.osu")) {
        return std::nullopt;
    }
    return OsuRequestRelay(service, user->id);
}

core::json::Value OsuRequestRelay::request(
    std::string_view path, std::string_view method, const std::optional<core::json::Value>& body) const
{
    core::require(path.starts_with(PATH_PREFIX));
    try {
        return service_->relay(path, method, body, userId_);
    } catch (const AccountError& error) {
        if (error.status() != 429 || path != API_PATH) {
            throw;
        }
        core::json::Value answer = core::json::Value::object();
        answer.set("status", core::json::Value::number(std::int32_t { 429 }));
        answer.set("retry_after", core::json::Value::number(std::max<std::int32_t>(error.retryAfter(), 1)));
        return answer;
    }
}

} // namespace account::hub
