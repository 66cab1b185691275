/*
 * Holds the input and the actions of the group verification. Typed text passes through the input
 * filters into the shared state, and each edit notifies the panel. Submitting builds the request
 * from that state and hands it to the shared action runner.
 */
#include "account/events/EventVerification.h"

#include "account/events/EventForms.h"
#include "account/events/EventJson.h"
#include "account/events/EventRequest.h"
#include "account/events/EventTexts.h"
#include "account/events/PanelActions.h"
#include "account/events/PanelContext.h"

#include "core/PathSegment.h"

namespace account::events {

using core::json::Value;

EventVerification::EventVerification(PanelContext& context, PanelActions& actions)
    : context_(context)
    , actions_(actions)
{
}

void EventVerification::setQq(const std::string& text)
{
    context_.state.verifyQq = qqInput(text);
    context_.notify();
}

void EventVerification::setCode(const std::string& text)
{
    context_.state.verifyCode = codeInput(text);
    context_.notify();
}

void EventVerification::copyCommand()
{
    // The clipboard callback is optional, and calling an empty std::function would throw.
    if (context_.collaborators.copy) {
        context_.collaborators.copy(verifyCommand(context_.state.selected));
    }
    context_.state.noticeText = COMMAND_COPIED_NOTICE;
    context_.notify();
}

void EventVerification::submit()
{
    // The job receives copies of the user, the permission, the selection and the body instead of
    // reading the state, so later edits or another selection cannot alter a request already handed
    // over.
    AccountService* service = &context_.collaborators.service;
    const std::optional<AccountUser> user = context_.params.user;
    const bool can = context_.params.canParticipate;
    const std::string selected = context_.state.selected;
    Value body = Value::object();
    body.set("qq", Value::string(qqToSend(context_.state.verifyQq)));
    body.set("code", Value::string(context_.state.verifyCode));
    actions_.run(
        [service, user, can, selected, body = std::move(body)] {
            // The id is encoded as one path segment, so its characters cannot change the route.
            return requireObject(eventRequest(
                *service, user, can, "/v1/me/events/" + core::pathSegment(selected) + "/verify", "POST", body));
        },
        [this] { context_.state.verifyCode.clear(); });
}

} // namespace account::events
