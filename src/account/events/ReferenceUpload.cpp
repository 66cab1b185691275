#include "account/events/ReferenceUpload.h"

#include "account/events/EventForms.h"
#include "account/events/EventJson.h"
#include "account/events/EventRequest.h"

#include "core/PathSegment.h"
#include "core/text/Whitespace.h"

namespace account::events {

using core::json::Value;

ReferenceUpload::ReferenceUpload(PanelContext& context)
    : context_(context)
{
}

void ReferenceUpload::reconcile()
{
    const EventsState& state = context_.state;
    const EventsPanelParams& params = context_.params;
    const Value* participant = state.participant();
    const std::optional<EventReference> chosen = [&]() -> std::optional<EventReference> {
        const std::optional<double> button = jsonNumber(participant, "button");
        if (!button) {
            return std::nullopt;
        }
        const auto found = params.references.find(saturatedInt(*button));
        if (found == params.references.end() || found->second.demo) {
            return std::nullopt;
        }
        return found->second;
    }();
    const std::string key = context_.userId() + "|" + state.selected + "|"
        + numberKey(jsonNumber(participant, "button")) + "|"
        + (chosen ? std::to_string(chosen->queriedAt) : std::string("-")) + "|" + (params.canParticipate ? "1" : "0")
        + "|" + (state.closed() ? "1" : "0");
    if (key_ != key) {
        key_ = key;
        PanelContext::restart(effect_);
        run();
    }
}

void ReferenceUpload::stop()
{
    PanelContext::restart(effect_);
}

void ReferenceUpload::run()
{
    const EventsState& state = context_.state;
    const EventsPanelParams& params = context_.params;
    const Value* participant = state.participant();
    if (!params.user || !params.canParticipate || state.closed() || participant == nullptr) {
        return;
    }
    const std::optional<double> button = jsonNumber(participant, "button");
    if (!button || jsonText(participant, "status") == "cancelled" || core::text::isBlank(state.selected)) {
        return;
    }
    const auto found = params.references.find(saturatedInt(*button));
    if (found == params.references.end() || found->second.demo) {
        return;
    }
    const EventReference& reference = found->second;
    const std::string player = jsonText(participant, "player");
    if (!core::text::isBlank(player) && player != reference.player) {
        return;
    }
    Value body = Value::object();
    body.set("button", Value::number(reference.button));
    body.set("payload", referencePayload(reference));
    AccountService* service = &context_.collaborators.service;
    const std::optional<AccountUser> user = params.user;
    const std::string selected = state.selected;
    context_.launch(
        effect_.alive,
        [service, user, selected, body = std::move(body)] {
            return requireObject(eventRequest(
                *service, user, true, "/v1/me/events/" + core::pathSegment(selected) + "/reference", "PUT", body));
        },
        [](Value) {},
        // A refused upload says nothing: the next change of its keys tries again.
        context_.triedAgainLater());
}

} // namespace account::events
