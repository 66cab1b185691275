/*
 * Guards both ends of a request: eventRequest() refuses before the service is called, and
 * requireObject() rejects an answer of another JSON kind, which eventRequest() passes through.
 */
#include "account/events/EventRequest.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/events/EventTexts.h"

#include "core/json/JsonError.h"

namespace account::events {

core::json::Value eventRequest(AccountService& service, const std::optional<AccountUser>& user, bool canParticipate,
    std::string_view path, std::string_view method, const std::optional<core::json::Value>& body)
{
    // Tested first, so a guest gets the sign-in error even for a POST, and user->id below has a
    // user.
    if (!user) {
        throw AccountError(SIGN_IN_FIRST, 0);
    }
    if (method != "GET" && !canParticipate) {
        throw AccountError(PARTICIPATION_CLOSED, 403);
    }
    return service.request(path, method, body, user->id);
}

core::json::Value requireObject(core::json::Value answer)
{
    if (!answer.isObject()) {
        throw core::json::JsonError("expected a JSON object");
    }
    return answer;
}

} // namespace account::events
