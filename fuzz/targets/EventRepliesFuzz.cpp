// Answers of the events screen (three pieces cut at NULs: a catalogue page, the selected event's
// document, a page of its points), held as the panel holds them and read as its pages read them:
// no member of any shape makes a reader fail, every number read is finite and its text reads back
// to it, the tracks the event offers are among its tracks, and an event's id reaches a request
// path only as one encoded segment.
#include "AccountReplies.h"
#include "FuzzTarget.h"

#include "account/FieldReaders.h"
#include "account/events/EventJson.h"
#include "account/events/EventTexts.h"
#include "account/events/EventsState.h"

#include "core/Failure.h"
#include "core/PathSegment.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace {

using account::events::EventsState;
using account::events::jsonNumber;
using account::events::jsonText;
using core::json::Value;

void checkNumber(const Value* object, std::string_view key)
{
    const std::optional<double> number = jsonNumber(object, key);
    if (!number) {
        return;
    }
    fuzz::expect(std::isfinite(*number), "a number read is finite");
    const std::optional<double> again = account::events::numberOfText(account::events::decimalText(*number));
    fuzz::expect(again && std::bit_cast<std::uint64_t>(*again) == std::bit_cast<std::uint64_t>(*number),
        "a number's text reads back to it");
    fuzz::expect(core::text::isValidUtf8(account::events::numberText(*number)), "a number's two decimals");
    (void)account::events::countText(object, key);
}

void checkState(const EventsState& state, std::int64_t now)
{
    (void)state.estimatedServerNow();
    (void)state.closed();
    (void)state.submissionOpen(true);
    (void)state.submissionOpen(false);
    (void)state.canSelect();
    (void)state.lockedButton();
    (void)state.expectedPlayer();
    const std::vector<account::events::EventTrack> tracks = state.tracks();
    fuzz::expect(tracks == account::events::eventTracks(state.tracksObject()), "the tracks are the event's");
    for (const account::events::EventTrack& offered : state.offeredTracks()) {
        fuzz::expect(offered.enabled && std::find(tracks.begin(), tracks.end(), offered) != tracks.end(),
            "an offered track is one of the event's enabled tracks");
    }
    if (const std::optional<account::events::EventTrack> chosen = state.chosenTrack()) {
        const std::vector<account::events::EventTrack> offered = state.offeredTracks();
        fuzz::expect(
            std::find(offered.begin(), offered.end(), *chosen) != offered.end(), "the chosen track is offered");
    }
    (void)account::events::eventRuleText(state.tracksObject());
    for (const Value& item : state.catalogItems) {
        (void)account::events::eventPhase(item, state.serverNowAtLoad, now);
        for (const char* key : { "starts", "ends", "submit_ends", "review_ends" }) {
            checkNumber(&item, key);
        }
    }
    const Value* detail = state.detail ? &*state.detail : nullptr;
    for (const Value* round : account::objectsIn(detail, "rounds")) {
        fuzz::expect(core::text::isValidUtf8(account::events::goalText(*round)), "a round's goal line");
        checkNumber(round, "button");
    }
    if (const Value* round = state.currentRound()) {
        (void)account::events::goalText(*round);
    }
    for (const Value* submission : account::objectsIn(detail, "submissions")) {
        (void)account::events::submissionLabel(jsonText(submission, "status"));
        (void)account::events::submissionTone(jsonText(submission, "status"));
    }
    for (const Value* operation : account::objectsIn(detail, "operations")) {
        (void)account::events::operationState(jsonText(operation, "state"));
        checkNumber(account::events::jsonObject(operation, "payload"), "delta");
    }
    const Value* points = state.points ? &*state.points : nullptr;
    for (const char* key : { "earned", "balance", "updated", "pages" }) {
        checkNumber(points, key);
    }
    for (const Value* entry : account::objectsIn(points, "items")) {
        (void)account::events::pointKindLabel(jsonText(entry, "kind"));
        checkNumber(entry, "delta");
        checkNumber(entry, "balance");
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(event_replies)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 3);
    const Value catalogue = fuzz::accountReply(parts[0], "/v1/me/events/catalog/current/page/0", "GET");
    EventsState state;
    state.pages = catalogue.find("pages") == nullptr
        ? 1
        : account::events::saturatedInt(jsonNumber(&catalogue, "pages").value_or(0));
    state.serverNowAtLoad = account::events::saturatedLong(jsonNumber(&catalogue, "server_now").value_or(0));
    for (const Value* item : account::objectsIn(&catalogue, "items")) {
        state.catalogItems.push_back(*item);
    }
    state.selected = state.catalogItems.empty() ? std::string() : jsonText(state.catalogItems.front(), "id");
    // An hour on the panel's clock since the catalogue came.
    state.serverNowAt = 5'000;
    state.clockNow = state.serverNowAt + 3'600'000;
    const std::int64_t now = state.estimatedServerNow();
    fuzz::expect(now >= state.serverNowAtLoad, "the service's clock never runs back");
    checkState(state, now);

    for (const Value& item : state.catalogItems) {
        const std::string id = jsonText(item, "id");
        try {
            fuzz::expect(fuzz::isSegmentOf(core::pathSegment(id), id), "an event's id is one encoded segment");
        } catch (const core::InvalidArgument&) {
            fuzz::expect(id.empty() || id == "." || id == "..", "only an id that is no segment is refused");
        }
    }
    state.detail = fuzz::accountReply(parts[1], "/v1/me/events/demo-open", "GET");
    state.points = fuzz::accountReply(parts[2], "/v1/me/events/demo-open/points/0", "GET");
    checkState(state, now);
}
