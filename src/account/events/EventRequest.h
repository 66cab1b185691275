#pragma once

#include "account/AccountUser.h"

#include "core/json/Value.h"

#include <optional>
#include <string_view>

namespace account {
class AccountService;
}

namespace account::events {

/// The events screen's one request: without `user` the AccountError "请先登录" (status 0), a method
/// other than GET without `canParticipate` the AccountError "当前账号未开放活动参与" (status 403),
/// both before anything is sent; else the service's request as `user`. A worker's call.
[[nodiscard]] core::json::Value eventRequest(AccountService& service, const std::optional<AccountUser>& user,
    bool canParticipate, std::string_view path, std::string_view method, const std::optional<core::json::Value>& body);

/// `answer` when it is a JSON object; else a failure of its kind.
[[nodiscard]] core::json::Value requireObject(core::json::Value answer);

} // namespace account::events
