/*
 * Moves the goal fields between the shared state and the stored drafts, and turns them into the
 * POST that starts a round. reconcile() derives a key from the state, and only a changed key reads
 * the drafts again; until that read has answered, goalReady is false and scheduleDraft() writes
 * nothing. The setters change the state, schedule one delayed write and notify. openConfirm() and
 * confirmLock() lead to PanelActions, which gets copies of the fields because its work runs off
 * Main.
 */
#include "account/events/GoalForm.h"

#include "account/events/EventForms.h"
#include "account/events/EventJson.h"
#include "account/events/EventRequest.h"
#include "account/events/EventTexts.h"
#include "account/events/PanelActions.h"

#include "core/PathSegment.h"
#include "core/SecureRandom.h"
#include "core/async/Clock.h"
#include "core/async/MainDispatcher.h"
#include "core/text/Whitespace.h"

#include <algorithm>

namespace account::events {

using core::json::Value;

GoalForm::GoalForm(PanelContext& context, PanelActions& actions)
    : context_(context)
    , actions_(actions)
{
}

// Does nothing while the key stays the same, so it can run on every pass without disturbing what
// the user types. Without a key the form is closed: goalReady and confirmOpen go false and no
// drafts are read.
void GoalForm::reconcile()
{
    EventsState& state = context_.state;
    std::optional<std::string> key;
    if (context_.params.user && state.participant() != nullptr && state.currentRound() == nullptr
        && state.submissionOpen(context_.params.canParticipate) && state.canSelect()
        && !state.offeredTracks().empty()) {
        // The round count and the tracks version are part of the key, so a new round or a new
        // version reads the drafts afresh. User "u1" on event "e1" with no rounds and no version
        // gives "u1|e1|0|-".
        key = context_.userId() + "|" + state.selected + "|"
            + std::to_string(objectsIn(state.detail ? &*state.detail : nullptr, "rounds").size()) + "|"
            + numberKey(jsonNumber(state.tracksObject(), "version"));
    }
    if (key_ != key) {
        key_ = key;
        // Both effects are restarted before readDrafts() changes prefix_. A waiting write holds
        // the old group's fields but looks up prefix_ only when it fires, so left alive it would
        // store them under the new prefix.
        PanelContext::restart(read_);
        PanelContext::restart(write_);
        state.goalReady = false;
        state.confirmOpen = false;
        if (key) {
            readDrafts();
        }
    }
}

void GoalForm::stop()
{
    PanelContext::restart(read_);
    PanelContext::restart(write_);
}

// Reads on the I/O dispatcher and fills the state on Main. The prefix is kept in prefix_ as well,
// because later writes must go where this read came from.
void GoalForm::readDrafts()
{
    const std::string prefix
        = EventDrafts::goalPrefix(context_.userId(), context_.state.selected, context_.state.tracksObject());
    prefix_ = prefix;
    auto drafts = context_.drafts;
    context_.launch(
        read_.alive,
        [drafts, prefix] {
            // The work hands its result over as a Value, so the draft is packed into an object.
            // Button, route and id are set only when the draft has them, which lets the Main side
            // tell a missing button from a stored one.
            const GoalDraft draft = drafts->readGoal(prefix);
            Value read = Value::object();
            if (draft.button) {
                read.set("button", Value::number(*draft.button));
            }
            if (draft.route) {
                read.set("route", Value::string(*draft.route));
            }
            read.set("target", Value::string(draft.target));
            read.set("accuracy", Value::string(draft.accuracy));
            read.set("notes", Value::string(draft.notes));
            if (draft.requestId) {
                read.set("id", Value::string(*draft.requestId));
            }
            return read;
        },
        [this](Value read) {
            EventsState& state = context_.state;
            const std::vector<EventTrack> offered = state.offeredTracks();
            // A locked button wins over the draft, the draft over the player's references, and 4
            // stands in when there are no references either.
            if (const std::optional<std::int32_t> locked = state.lockedButton()) {
                state.goalButton = *locked;
            } else if (const std::optional<double> button = jsonNumber(&read, "button")) {
                state.goalButton = static_cast<std::int32_t>(saturatedLong(*button));
            } else {
                const auto own = playerReferences(context_.params.references);
                state.goalButton = own.empty() ? 4 : own.begin()->first;
            }
            const std::string route = jsonText(read, "route");
            const bool offeredRoute = std::any_of(
                offered.begin(), offered.end(), [&](const EventTrack& track) { return track.id == route; });
            // The condition groups as (offeredRoute || offered.empty()) ? route : first track.
            // With tracks "a" and "b" offered, a stored "b" stays and a stored "x" becomes "a";
            // with none offered the stored text is kept as it is.
            state.goalRoute = offeredRoute || offered.empty() ? route : offered.front().id;
            state.goalTarget = jsonText(read, "target");
            state.goalAccuracy = jsonText(read, "accuracy");
            state.goalNotes = jsonText(read, "notes");
            const std::string id = jsonText(read, "id");
            // A stored id is used again, so a request repeated after the form was reopened carries
            // the same id. Only a blank one is replaced.
            state.goalRequestId = core::text::isBlank(id) ? core::randomUuid() : id;
            // Must be set before scheduleDraft(), which returns at once while the form isn't
            // ready. The write that follows stores a newly made id and any corrected route.
            state.goalReady = true;
            scheduleDraft();
            context_.notify();
        },
        [this](std::exception_ptr failure) {
            // An unreadable drafts file starts the form from its defaults.
            EventsState& state = context_.state;
            (void)context_.failureText(failure, GENERAL_FAILURE);
            // The defaults follow the same order as above but skip the references. This path
            // schedules no write itself, so the stored draft stays untouched until the next
            // change.
            state.goalRoute = state.offeredTracks().empty() ? std::string() : state.offeredTracks().front().id;
            state.goalButton = state.lockedButton().value_or(4);
            state.goalRequestId = core::randomUuid();
            state.goalReady = true;
            context_.notify();
        });
}

// Each call cancels the waiting write and starts the delay again, so a burst of changes ends in
// one write. Changes at 0, 100 and 200 ms give a single write at about 450 ms, with the fields of
// the last one.
void GoalForm::scheduleDraft()
{
    const EventsState& state = context_.state;
    if (!state.goalReady) {
        return;
    }
    PanelContext::restart(write_);
    // The fields are copied now, on Main, so the timer and the I/O work don't read the state
    // later.
    GoalDraft draft { state.goalButton, state.goalRoute, state.goalTarget, state.goalAccuracy, state.goalNotes,
        state.goalRequestId };
    std::weak_ptr<bool> life = context_.life;
    auto alive = write_.alive;
    write_.timer
        = context_.collaborators.main.postDelayed(PanelContext::DRAFT_DELAY_MILLIS, [this, life, alive, draft] {
              // life is tested first, since `this` may be gone when the timer fires. alive is the
              // flag of this very run, which a later restart sets to false.
              if (life.expired() || !*alive) {
                  return;
              }
              auto drafts = context_.drafts;
              // The work captures the drafts, the prefix and the clock's address instead of
              // `this`, because it runs off Main and may still be running when the form is gone.
              core::Clock* clock = &context_.collaborators.clock;
              const std::string prefix = prefix_;
              context_.launch(
                  alive,
                  [drafts, prefix, draft, clock] {
                      // A failed commit is tried again at the next change.
                      (void)drafts->writeGoal(prefix, draft, clock->wallMillis());
                      return Value::object();
                  },
                  [](Value) {}, context_.triedAgainLater());
          });
}

// Target and accuracy belong to the track they were typed for, so they are emptied, even when the
// same track is chosen again. The notes stay.
void GoalForm::chooseTrack(const std::string& id)
{
    EventsState& state = context_.state;
    if (state.busy) {
        return;
    }
    state.goalRoute = id;
    state.goalTarget.clear();
    state.goalAccuracy.clear();
    scheduleDraft();
    context_.notify();
}

// With a locked button only that one passes: locked to 4, a choice of 7 changes nothing.
void GoalForm::chooseButton(std::int32_t button)
{
    EventsState& state = context_.state;
    const std::optional<std::int32_t> locked = state.lockedButton();
    if (state.busy || (locked && *locked != button)) {
        return;
    }
    state.goalButton = button;
    scheduleDraft();
    context_.notify();
}

void GoalForm::setTarget(const std::string& text)
{
    // The length limit depends on the chosen track's form; without a track the limit for an empty
    // form applies.
    const std::optional<EventTrack> track = context_.state.chosenTrack();
    context_.state.goalTarget = cutInput(text, targetLimit(track ? track->form : std::string()));
    scheduleDraft();
    context_.notify();
}

void GoalForm::setAccuracy(const std::string& text)
{
    context_.state.goalAccuracy = cutInput(text, 8);
    scheduleDraft();
    context_.notify();
}

void GoalForm::setNotes(const std::string& text)
{
    context_.state.goalNotes = cutInput(text, 1000);
    scheduleDraft();
    context_.notify();
}

// Needs a form that has been read, no running action and a target that isn't blank; otherwise the
// dialog stays closed and nothing is notified.
void GoalForm::openConfirm()
{
    EventsState& state = context_.state;
    if (!state.busy && state.goalReady && !core::text::isBlank(state.goalTarget)) {
        state.confirmOpen = true;
        context_.notify();
    }
}

void GoalForm::dismissConfirm()
{
    context_.state.confirmOpen = false;
    context_.notify();
}

// Goes ahead only from an open dialog and with a chosen track. The dialog is closed before the
// action starts, so a second call finds it closed and sends nothing.
void GoalForm::confirmLock()
{
    EventsState& state = context_.state;
    const std::optional<EventTrack> track = state.chosenTrack();
    if (!state.confirmOpen || !track) {
        return;
    }
    state.confirmOpen = false;
    GoalInput input { state.goalRequestId, state.goalButton, *track, state.goalTarget, state.goalAccuracy,
        state.goalNotes };
    // tracksObject() gives a pointer, so the object itself is copied: Main may change the state
    // while the work builds the request body from it.
    std::optional<Value> tracks;
    if (const Value* object = state.tracksObject()) {
        tracks = *object;
    }
    AccountService* service = &context_.collaborators.service;
    const std::optional<AccountUser> user = context_.params.user;
    const bool can = context_.params.canParticipate;
    const std::string selected = state.selected;
    auto references = playerReferences(context_.params.references);
    auto drafts = context_.drafts;
    actions_.run(
        [service, user, can, selected, input, tracks, references, drafts] {
            const Value body = roundBody(input, tracks ? &*tracks : nullptr, references);
            Value answer = requireObject(eventRequest(
                *service, user, can, "/v1/me/events/" + core::pathSegment(selected) + "/rounds", "POST", body));
            // The round is the service's now: this event's drafts of the user go, older ones too.
            (void)drafts->clearEvent(user ? user->id : std::string(), selected);
            return answer;
        },
        [this] {
            // The id changes only after a success. A failed attempt keeps it, and the next
            // confirmLock() passes the same id again, while a new round gets one of its own.
            context_.state.goalRequestId = core::randomUuid();
            scheduleDraft();
        });
}

} // namespace account::events
