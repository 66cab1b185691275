/*
 * Derives what the events panel may show and allow from the state its parts have stored. The
 * catalogue item supplies the dates and tracks, while the event's own document supplies the
 * participant, the current round and the selection. Questions of time go through one estimate of
 * the service's clock, so the local wall clock plays no part. The returned JSON pointers refer
 * into the state itself and are valid only until the value they point into is replaced.
 */
#include "account/events/EventsState.h"

#include "account/events/EventJson.h"

#include "core/json/PrimitiveContent.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <limits>

namespace account::events {

std::int64_t EventsState::estimatedServerNow() const
{
    // The local times are milliseconds and the service's are seconds: 2500 ms after an answer of
    // 1000 gives 1002. The panel's clock ticks once a second and may still be behind the arrival
    // time, so a negative difference counts as zero.
    return serverNowAtLoad + std::max<std::int64_t>(0, clockNow - serverNowAt) / 1000;
}

const core::json::Value* EventsState::selectedItem() const
{
    for (const core::json::Value& item : catalogItems) {
        if (jsonText(item, "id") == selected) {
            return &item;
        }
    }
    return nullptr;
}

const core::json::Value* EventsState::participant() const
{
    return detail ? jsonObject(&*detail, "participant") : nullptr;
}

const core::json::Value* EventsState::historyDocument() const
{
    // A chosen page whose document is not there yet falls back to the event's own document.
    if (historyPage >= 1 && history) {
        return &*history;
    }
    return detail ? &*detail : nullptr;
}

bool EventsState::closed() const
{
    const core::json::Value* item = selectedItem();
    if (item == nullptr) {
        return false;
    }
    const std::string state = jsonText(item, "state");
    if (state == "archived") {
        return true;
    }
    const std::optional<double> reviewEnds = jsonNumber(item, "review_ends");
    // The end itself already counts as closed, and without a service time a published event is not
    // closed by its date.
    return state == "published" && reviewEnds && *reviewEnds > 0 && serverNowAtLoad >= 1
        && static_cast<double>(estimatedServerNow()) >= *reviewEnds;
}

bool EventsState::submissionOpen(bool canParticipate) const
{
    const core::json::Value* item = selectedItem();
    if (!canParticipate || item == nullptr || closed() || serverNowAtLoad < 1) {
        return false;
    }
    if (jsonText(participant(), "status") == "cancelled") {
        return false;
    }
    const auto now = static_cast<double>(estimatedServerNow());
    // Missing dates keep the window shut: no start means it never begins, no end means it is
    // already over. The window includes its start but not its end, so with 100 and 200 it is open
    // at 100 and 199 and shut at 200.
    const double starts = jsonNumber(item, "starts").value_or(std::numeric_limits<double>::max());
    const double submitEnds = jsonNumber(item, "submit_ends").value_or(0);
    return starts <= now && now < submitEnds && jsonText(item, "state") == "published";
}

const core::json::Value* EventsState::tracksObject() const
{
    return jsonObject(selectedItem(), "tracks");
}

std::vector<EventTrack> EventsState::tracks() const
{
    return eventTracks(tracksObject());
}

std::vector<EventTrack> EventsState::offeredTracks() const
{
    const core::json::Value* selection = detail ? jsonObject(&*detail, "selection") : nullptr;
    const core::json::Value* available = selection != nullptr ? selection->find("available") : nullptr;
    // No list and an empty list differ: without an "available" array every enabled track is
    // offered, while an empty array offers none.
    std::optional<std::vector<std::string>> ids;
    if (available != nullptr && available->isArray()) {
        ids.emplace();
        for (const core::json::Value& element : available->elements()) {
            if (const std::optional<std::string_view> content = core::json::primitiveContent(element)) {
                ids->emplace_back(*content);
            }
        }
    }
    std::vector<EventTrack> offered;
    for (EventTrack& track : tracks()) {
        if (track.enabled && (!ids || std::find(ids->begin(), ids->end(), track.id) != ids->end())) {
            offered.push_back(std::move(track));
        }
    }
    return offered;
}

bool EventsState::canSelect() const
{
    const core::json::Value* selection = detail ? jsonObject(&*detail, "selection") : nullptr;
    // An explicit answer from the service wins, even over an empty offer; otherwise one offered
    // track is enough.
    if (const std::optional<bool> can = jsonBoolean(selection, "can_select")) {
        return *can;
    }
    return !offeredTracks().empty();
}

const core::json::Value* EventsState::currentRound() const
{
    return detail ? jsonObject(&*detail, "current_round") : nullptr;
}

std::optional<std::int32_t> EventsState::lockedButton() const
{
    const std::optional<double> button = jsonNumber(participant(), "button");
    return button ? std::optional(saturatedInt(*button)) : std::nullopt;
}

std::optional<EventTrack> EventsState::chosenTrack() const
{
    std::vector<EventTrack> offered = offeredTracks();
    if (offered.empty()) {
        return std::nullopt;
    }
    for (EventTrack& track : offered) {
        // goalRoute may name a track that is no longer offered, so it only counts when it matches
        // one; otherwise the first offered track is used.
        if (track.id == goalRoute) {
            return std::move(track);
        }
    }
    return std::move(offered.front());
}

std::string EventsState::expectedPlayer() const
{
    std::string player = jsonText(jsonObject(currentRound(), "reference"), "player");
    // The player recorded in the round's reference takes precedence over the participant's.
    if (core::text::isBlank(player)) {
        player = jsonText(participant(), "player");
    }
    return player;
}

std::map<std::int32_t, EventReference> playerReferences(const std::map<std::int32_t, EventReference>& references)
{
    std::map<std::int32_t, EventReference> own;
    for (const auto& [button, reference] : references) {
        // Demo entries are left out so that sample data does not pass for the player's own.
        if (!reference.demo) {
            own.emplace(button, reference);
        }
    }
    return own;
}

std::optional<EventReference> shownReference(
    const EventsState& state, const std::map<std::int32_t, EventReference>& references)
{
    const std::optional<std::int32_t> button = state.lockedButton();
    if (!button) {
        return std::nullopt;
    }
    const auto found = references.find(*button);
    if (found == references.end() || found->second.demo) {
        return std::nullopt;
    }
    const std::string expected = state.expectedPlayer();
    // A known player must match exactly; when none is known, the entry for the locked key mode is
    // accepted whoever it belongs to.
    if (!core::text::isBlank(expected) && expected != found->second.player) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace account::events
