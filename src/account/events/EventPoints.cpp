/*
 * Loads one page of points into the panel's state and polls while the answer says "syncing".
 * reconcile() folds all that the page depends on into one key and starts a new cycle when the key
 * changes. The paging calls only change the page number and notify; the request follows from the
 * next reconcile().
 */
#include "account/events/EventPoints.h"

#include "account/events/EventJson.h"
#include "account/events/EventRequest.h"
#include "account/events/EventTexts.h"

#include "core/PathSegment.h"
#include "core/async/MainDispatcher.h"
#include "core/text/Whitespace.h"

namespace account::events {

using core::json::Value;

EventPoints::EventPoints(PanelContext& context)
    : context_(context)
{
}

void EventPoints::reconcile()
{
    const EventsState& state = context_.state;
    const Value* participant = state.participant();
    std::optional<std::string> key;
    if (context_.params.user && participant != nullptr && !core::text::isBlank(state.selected)) {
        // The participant's whole text is part of the key, so a change in any of its members loads
        // the points again.
        key = context_.userId() + "|" + state.selected + "|" + std::to_string(state.refreshCount) + "|"
            + std::to_string(state.pointPage) + "|" + participant->toText();
    }
    if (key_ != key) {
        key_ = key;
        // Must come before effect_.alive is read, so that run() gets the new cycle's flag.
        PanelContext::restart(effect_);
        if (key) {
            run(effect_.alive, 0);
        }
    }
}

void EventPoints::stop()
{
    PanelContext::restart(effect_);
}

void EventPoints::run(std::shared_ptr<bool> alive, std::int32_t attempt)
{
    // The work gets copies of the user, the permission and the path, so it reads nothing from the
    // panel's state while it runs.
    AccountService* service = &context_.collaborators.service;
    const std::optional<AccountUser> user = context_.params.user;
    const bool can = context_.params.canParticipate;
    const std::string path = "/v1/me/events/" + core::pathSegment(context_.state.selected) + "/points/"
        + std::to_string(context_.state.pointPage);
    context_.launch(
        alive, [service, user, can, path] { return requireObject(eventRequest(*service, user, can, path, "GET", {})); },
        [this, alive, attempt](Value answer) {
            // Read before the answer is moved into the state.
            const bool syncing = jsonTrue(&answer, "syncing");
            context_.state.points = std::move(answer);
            context_.state.pointsError.reset();
            context_.notify();
            // Attempts count from 0, so the one numbered 4 is the last of five. The flag is tested
            // after notify(), so a cycle ended meanwhile sets no timer.
            if (syncing && attempt + 1 < REQUESTS && *alive) {
                std::weak_ptr<bool> life = context_.life;
                effect_.timer = context_.collaborators.main.postDelayed(RETRY_MILLIS, [this, life, alive, attempt] {
                    // `life` is tested before run() touches this object.
                    if (!life.expired() && *alive) {
                        run(alive, attempt + 1);
                    }
                });
            }
        },
        [this](std::exception_ptr failure) {
            // A failure ends the polling and leaves the points loaded earlier in place.
            context_.state.pointsError = context_.failureText(failure, POINTS_UNAVAILABLE);
            context_.notify();
        });
}

void EventPoints::previousPage()
{
    EventsState& state = context_.state;
    if (state.pointPage > 0 && !state.busy) {
        --state.pointPage;
        context_.notify();
    }
}

void EventPoints::nextPage()
{
    EventsState& state = context_.state;
    const std::optional<double> pages = jsonNumber(state.points ? &*state.points : nullptr, "pages");
    // Pages count from 0: with 3 pages, page 2 is the last. Without a readable "pages" there is no
    // step forward.
    if (pages && state.pointPage + 1 < saturatedInt(*pages) && !state.busy) {
        ++state.pointPage;
        context_.notify();
    }
}

} // namespace account::events
