/*
 * Turns the events state and the viewer's context into one ordered list of keyed items, with
 * texts, tones and enabled flags already worked out. eventsItems appends the page-wide items first
 * (tabs, cards, pager, messages) and then passes the list to sections, which adds the selected
 * event's parts and stops at the first thing that is lacking, such as sign-in, detail or a
 * participant. The helpers before them build the payload maps and only read the state. Some of
 * these dereference optional state without a test and rely on their caller having made it, so the
 * order of checks in sections matters.
 */
#include "account/ui/events/EventsItems.h"

#include "account/PlatformHelpers.h"
#include "account/events/EventForms.h"
#include "account/events/EventJson.h"
#include "account/events/EventTexts.h"
#include "account/ui/events/EventsPageTexts.h"
#include "account/upload/UploadTexts.h"

#include "core/text/Whitespace.h"

#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

namespace account::ui::events {

using account::objectsIn;
using account::events::EventTone;
using account::events::EventTrack;
using account::events::jsonNumber;
using account::events::jsonObject;
using account::events::jsonText;
using account::events::jsonTrue;
using core::json::Value;

namespace {

// The text is read as UTF-8, which is what fromStdString expects.
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Tones cross into QML as plain numbers. EventTones casts the same number back to EventTone, so
// both sides depend on the enum's values.
int toneOf(EventTone tone)
{
    return static_cast<int>(tone);
}

// Key and kind are separate because several items share a kind: "pages" and "history" are both of
// kind "pager", and "pending" and "closed" are both of kind "note".
design::KeyedItem item(const QString& key, const QString& kind, QVariantMap payload = {})
{
    return { key, kind, payload };
}

// A time that jsonNumber cannot supply becomes 0, so the callers have no missing case to handle.
std::int64_t timeOf(const Value* object, std::string_view key)
{
    return account::events::saturatedLong(jsonNumber(object, key).value_or(0));
}

QVariantMap tabs(const account::events::EventsState& state)
{
    return { { QStringLiteral("period"), q(state.period) }, { QStringLiteral("refreshEnabled"), !state.busy } };
}

QVariantMap card(const Value& event, const account::events::EventsState& state)
{
    // The overview makes the same call with the same two server times, so the badge on the card
    // and the one in the overview match until the overview replaces its own for a closed event.
    const auto [label, tone] = account::events::eventPhase(event, state.serverNowAtLoad, state.estimatedServerNow());
    return { { QStringLiteral("id"), q(jsonText(event, "id")) },
        { QStringLiteral("title"), q(jsonText(event, "title")) }, { QStringLiteral("badge"), q(label) },
        { QStringLiteral("tone"), toneOf(tone) },
        { QStringLiteral("deadline"), EventsPageTexts::submitEndsAt(shanghaiMinutes(timeOf(&event, "submit_ends"))) },
        { QStringLiteral("chosen"), jsonText(event, "id") == state.selected },
        { QStringLiteral("enabled"), !state.busy } };
}

// Finds the first boundary still ahead, going through them in the order listed. With starts 100,
// submit_ends 200, review_ends 300 and now 150, the text is the remaining 50 followed by the
// submit-closing label. A missing boundary is skipped, and the result is empty once none lies
// ahead.
QString countdown(const Value& event, std::int64_t now)
{
    const std::vector<std::pair<const char*, QString>> steps { { "starts", EventsPageTexts::starts() },
        { "submit_ends", EventsPageTexts::submitClosing() }, { "review_ends", EventsPageTexts::reviewEnds() } };
    for (const auto& [key, label] : steps) {
        const std::optional<double> at = jsonNumber(&event, key);
        // The comparison is strict, so at the exact moment of a boundary the countdown has already
        // moved on to the next one.
        if (at && static_cast<double>(now) < *at) {
            return q(account::events::remainingText(account::events::saturatedLong(*at) - now)) + label;
        }
    }
    return {};
}

// Needs a selected item, because the pointer is dereferenced untested. sections calls this only
// after checking it for null.
QVariantMap overview(const account::events::EventsState& state, const EventsView& view)
{
    const Value& event = *state.selectedItem();
    const bool closed = state.closed();
    const bool open = state.submissionOpen(view.canParticipate);
    auto [badge, tone] = account::events::eventPhase(event, state.serverNowAtLoad, state.estimatedServerNow());
    // Closing outranks the computed phase: whatever eventPhase returned, the badge reads as ended
    // in the Muted tone.
    if (closed) {
        badge = EventsPageTexts::ended().toStdString();
        tone = EventTone::Muted;
    }
    QString clock;
    // Without a server time from the load there is nothing to count from, so the clock stays
    // empty, as it does for closed and withdrawn events.
    if (!closed && state.serverNowAtLoad > 0 && jsonText(event, "state") != "withdrawn") {
        clock = countdown(event, state.estimatedServerNow());
    }
    QString status;
    // The first match wins, so the order of the branches is their priority. A cancelled
    // participant is told so even after the event has closed, and closing outranks both withdrawal
    // and settlement.
    if (jsonText(state.participant(), "status") == "cancelled") {
        status = EventsPageTexts::cancelledStatus();
    } else if (closed) {
        status = EventsPageTexts::endedStatus();
    } else if (jsonText(event, "state") == "withdrawn") {
        status = EventsPageTexts::withdrawnStatus();
    } else if (jsonText(event, "phase") == "settlement") {
        status = EventsPageTexts::settlingStatus();
    } else if (view.canParticipate || !view.signedIn) {
        // Signed-out viewers take this branch too, which keeps the not-allowed text for signed-in
        // accounts that cannot participate. An open event gets an empty status.
        status = open ? QString() : EventsPageTexts::notOpenStatus();
    } else {
        status = EventsPageTexts::notAllowedStatus();
    }
    QVariantList tracks;
    for (const EventTrack& track : state.tracks()) {
        if (track.enabled) {
            // The key joins user, event, place on the page and track. The same track thus has
            // different keys here and in the goal form, "u1:e1:overview:t1" against
            // "u1:e1:choice:t1".
            tracks.append(QVariantMap { { QStringLiteral("title"), q(track.title) },
                { QStringLiteral("description"),
                    core::text::isBlank(track.description) ? QString() : q(track.description) },
                { QStringLiteral("key"),
                    view.userId + u':' + q(state.selected) + QStringLiteral(":overview:") + q(track.id) } });
        }
    }
    return { { QStringLiteral("title"), q(jsonText(event, "title")) }, { QStringLiteral("badge"), q(badge) },
        { QStringLiteral("tone"), toneOf(tone) }, { QStringLiteral("countdown"), clock },
        { QStringLiteral("status"), status },
        { QStringLiteral("submitEnds"), shanghaiMinutes(timeOf(&event, "submit_ends")) },
        { QStringLiteral("starts"), EventsPageTexts::startsAt(shanghaiMinutes(timeOf(&event, "starts"))) },
        { QStringLiteral("reviewEnds"), shanghaiMinutes(timeOf(&event, "review_ends")) },
        { QStringLiteral("rule"), q(account::events::eventRuleText(state.tracksObject())) },
        { QStringLiteral("tracks"), tracks }, { QStringLiteral("rules"), q(jsonText(event, "rules")) },
        { QStringLiteral("rulesOpen"), state.rulesOpen } };
}

// Has two shapes. With a current round the payload describes the locked goal and returns early;
// without one it carries a note that says what the participant can do next or why nothing more is
// possible. The verified account is in both, and so is the button if one is locked.
QVariantMap identity(const account::events::EventsState& state, const EventsView& view)
{
    const Value* participant = state.participant();
    const Value* round = state.currentRound();
    QVariantMap payload { { QStringLiteral("qq"), EventsPageTexts::verifiedQq(q(jsonText(participant, "qq"))) } };
    if (const std::optional<std::int32_t> button = state.lockedButton()) {
        payload.insert(QStringLiteral("button"), QString::number(*button) + u'B');
        // The last colour is the fallback, used for 4 and for a number not listed here.
        const std::uint32_t colour = *button == 5 ? 0xFF30BAE8
            : *button == 6                        ? 0xFFE89229
            : *button == 8                        ? 0xFF6270E6
                                                  : 0xFF26DD71;
        // The mask drops the alpha byte and the zero padding keeps six hex digits, so 0xFF30BAE8
        // becomes "#30bae8".
        payload.insert(
            QStringLiteral("buttonColor"), QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    }
    if (round != nullptr) {
        payload.insert(QStringLiteral("locked"), EventsPageTexts::roundLocked(q(jsonText(round, "number"))));
        payload.insert(QStringLiteral("goal"), q(account::events::goalText(*round)));
        const std::string description = jsonText(jsonObject(round, "track"), "description");
        // A description made of spaces is sent as an empty string, so it looks the same as an
        // empty one.
        payload.insert(QStringLiteral("description"), core::text::isBlank(description) ? QString() : q(description));
        // Built from the round's id and not the track's, so two rounds on the same track do not
        // share a key.
        payload.insert(QStringLiteral("descriptionKey"),
            view.userId + u':' + q(state.selected) + QStringLiteral(":round:") + q(jsonText(round, "id")));
        const std::string notes = jsonText(jsonObject(round, "target"), "notes");
        payload.insert(QStringLiteral("notes"), core::text::isBlank(notes) ? QString() : q(notes));
        payload.insert(QStringLiteral("note"), EventsPageTexts::lockedNote());
        return payload;
    }
    QString note;
    // Closed and cancelled are tested before the rounds, so the hints to choose a goal or start
    // the next round reach only participants who can still act on them.
    if (state.closed()) {
        note = EventsPageTexts::endedNote();
    } else if (jsonText(participant, "status") == "cancelled") {
        note = EventsPageTexts::cancelledNote();
    } else if (objectsIn(state.detail ? &*state.detail : nullptr, "rounds").empty()) {
        note = EventsPageTexts::chooseNote();
    } else if (state.canSelect()) {
        note = EventsPageTexts::nextRoundNote();
    } else {
        note = EventsPageTexts::finishedNote();
    }
    payload.insert(QStringLiteral("note"), note);
    return payload;
}

// Sets the player's reference against the current round's target. If there is no reference to
// show, the payload holds just the refresh flag and a hint, so the other entries must be treated
// as optional.
QVariantMap reference(const account::events::EventsState& state, const EventsView& view)
{
    const std::optional<account::events::EventReference> shown
        = account::events::shownReference(state, view.references);
    QVariantMap payload { { QStringLiteral("refreshEnabled"), !state.busy } };
    if (!shown) {
        // The hint depends on whether a player is expected: if that name is blank there is simply
        // no reference, otherwise the text asks to switch player.
        payload.insert(QStringLiteral("hint"),
            core::text::isBlank(state.expectedPlayer()) ? EventsPageTexts::noReference()
                                                        : EventsPageTexts::switchPlayer());
        return payload;
    }
    payload.insert(
        QStringLiteral("player"), q(shown->nickname) + QStringLiteral(" · ") + QString::number(shown->button) + u'B');
    // queriedAt is divided down from milliseconds, because shanghaiMinutes takes seconds.
    payload.insert(QStringLiteral("taken"), EventsPageTexts::takenAt(shanghaiMinutes(shown->queriedAt / 1000)));
    const std::optional<double> target = jsonNumber(jsonObject(state.currentRound(), "target"), "total");
    std::optional<double> remaining;
    // A distance exists only when both target and total are known, and it never falls below 0. A
    // target of 9000 with a total of 8800 leaves 200, and with a total of 9200 it leaves 0, which
    // counts as reached.
    if (target && shown->total) {
        remaining = std::max(0.0, *target - *shown->total);
    }
    // The total tile is always present, with a placeholder for an unknown total. The target and
    // remaining tiles are added only when their values are known.
    QVariantList tiles { QVariantMap { { QStringLiteral("label"), EventsPageTexts::totalDjp() },
        { QStringLiteral("value"),
            shown->total ? q(account::events::numberText(*shown->total)) : EventsPageTexts::none() } } };
    if (target) {
        tiles.append(QVariantMap { { QStringLiteral("label"), EventsPageTexts::target() },
            { QStringLiteral("value"), q(account::events::numberText(*target)) } });
    }
    if (remaining) {
        // The exact comparison works because std::max returns 0.0 itself once the total is at or
        // above the target.
        const bool reached = *remaining == 0;
        tiles.append(QVariantMap { { QStringLiteral("label"), EventsPageTexts::remaining() },
            { QStringLiteral("value"),
                reached ? EventsPageTexts::reached() : q(account::events::numberText(*remaining)) },
            { QStringLiteral("good"), reached } });
        // Guards the division, so a target of 0 or less gets no progress entry. A total of 4500
        // against 9000 gives 0.5, and the clamp holds a total above the target at 1. Both
        // optionals are set here, since remaining is filled only from the two of them.
        if (*target > 0) {
            payload.insert(QStringLiteral("progress"), std::clamp(*shown->total / *target, 0.0, 1.0));
        }
        payload.insert(QStringLiteral("reached"), reached);
        payload.insert(QStringLiteral("distance"),
            reached ? EventsPageTexts::reachedNote()
                    : EventsPageTexts::distance(q(account::events::numberText(*remaining))));
    }
    payload.insert(QStringLiteral("tiles"), tiles);
    const auto plain = [](const std::optional<double>& value) {
        return value ? q(account::events::numberText(*value)) : QStringLiteral("—");
    };
    payload.insert(QStringLiteral("classLine"),
        QStringLiteral("DJ CLASS：") + q(shown->rank) + QStringLiteral(" · B1 ") + plain(shown->basic)
            + QStringLiteral(" · N1 ") + plain(shown->new_));
    return payload;
}

// Builds the goal form, whose fields follow the form of the chosen track. With no track chosen the
// form is an empty string, which ends up as a numeric total target with the buttons shown.
QVariantMap goal(const account::events::EventsState& state, const EventsView& view)
{
    const std::optional<EventTrack> chosen = state.chosenTrack();
    const std::string form = chosen ? chosen->form : std::string();
    QVariantList tracks;
    for (const EventTrack& track : state.offeredTracks()) {
        tracks.append(QVariantMap { { QStringLiteral("id"), q(track.id) }, { QStringLiteral("title"), q(track.title) },
            { QStringLiteral("description"),
                core::text::isBlank(track.description) ? QString() : q(track.description) },
            { QStringLiteral("key"),
                view.userId + u':' + q(state.selected) + QStringLiteral(":choice:") + q(track.id) },
            { QStringLiteral("chosen"), track.id == state.goalRoute } });
    }
    QVariantList buttons;
    // Once a button is locked, the others are still listed but disabled: with 5 locked, 4, 6 and 8
    // cannot be picked. Without a lock all four are enabled unless the state is busy.
    const std::optional<std::int32_t> locked = state.lockedButton();
    for (const std::int32_t n : { 4, 5, 6, 8 }) {
        buttons.append(QVariantMap { { QStringLiteral("button"), n },
            { QStringLiteral("label"), QString::number(n) + u'B' }, { QStringLiteral("chosen"), state.goalButton == n },
            { QStringLiteral("enabled"), !state.busy && (!locked || *locked == n) } });
    }
    QString referenceLine;
    const auto own = account::events::playerReferences(view.references);
    // The line follows the button picked in the form. It stays empty for text goals and when the
    // player has no reference for that button.
    if (const auto found = own.find(state.goalButton); form != "text" && found != own.end()) {
        referenceLine = EventsPageTexts::referenceLine(q(found->second.nickname),
            found->second.total ? q(account::events::numberText(*found->second.total)) : EventsPageTexts::none());
    }
    const QString label = form == "text" ? EventsPageTexts::targetText()
        : form == "rank"                 ? EventsPageTexts::targetRank()
        : form == "single"               ? EventsPageTexts::targetSingle()
                                         : EventsPageTexts::targetTotal();
    // The form decides which inputs apply. "rank" shows the buttons with a single-line,
    // non-numeric target; "text" hides the buttons and allows several lines; "single" is numeric
    // and adds the accuracy field. Confirming needs a target that is not blank.
    return { { QStringLiteral("tracks"), tracks }, { QStringLiteral("showButtons"), form != "text" },
        { QStringLiteral("buttons"), buttons }, { QStringLiteral("referenceLine"), referenceLine },
        { QStringLiteral("targetLabel"), label }, { QStringLiteral("target"), q(state.goalTarget) },
        { QStringLiteral("targetLimit"), static_cast<int>(account::events::targetLimit(form)) },
        { QStringLiteral("multiline"), form == "text" },
        { QStringLiteral("numeric"), form != "text" && form != "rank" },
        { QStringLiteral("showAccuracy"), form == "single" }, { QStringLiteral("accuracy"), q(state.goalAccuracy) },
        { QStringLiteral("notes"), q(state.goalNotes) },
        { QStringLiteral("rule"), q(account::events::eventRuleText(state.tracksObject())) },
        { QStringLiteral("enabled"), !state.busy },
        { QStringLiteral("confirmEnabled"), !state.busy && !core::text::isBlank(state.goalTarget) } };
}

// The summary may be null throughout. The lookups are handed the null pointer as it is, and the
// steps that need a real summary test for it, so the heading and dashes are built even before
// points have arrived.
QVariantMap points(const account::events::EventsState& state)
{
    const bool closed = state.closed();
    const Value* summary = state.points ? &*state.points : nullptr;
    QStringList notes;
    if (closed) {
        notes << EventsPageTexts::expiredBalance();
    }
    // Points are pending if there is no summary, or if the event has closed and its summary is not
    // marked final. For an event still running, a summary that is not final is normal and adds no
    // note.
    if (summary == nullptr || (closed && !jsonTrue(summary, "final"))) {
        notes << EventsPageTexts::pointsPending();
    }
    const double updated = jsonNumber(summary, "updated").value_or(0);
    // Requires an update time above 0, so a summary that has never been updated is not reported as
    // incomplete.
    if (summary != nullptr && updated > 0 && !jsonTrue(summary, "complete")) {
        notes << EventsPageTexts::pointsIncomplete();
    }
    // Tests the converted value, the same one that is printed as the time of confirmation.
    if (summary != nullptr && account::events::saturatedLong(updated) >= 1) {
        notes << EventsPageTexts::confirmedAt(shanghaiMinutes(account::events::saturatedLong(updated)));
    }
    // The error is added to the notes and replaces nothing, so balances that were already loaded
    // stay visible beside it.
    if (state.pointsError) {
        notes << q(*state.pointsError);
    }
    QVariantList rows;
    for (const Value* entry : objectsIn(summary, "items")) {
        const std::int64_t delta = account::events::saturatedLong(jsonNumber(entry, "delta").value_or(0));
        // The plus sign is added by hand because QString::number writes only a minus. A delta of
        // 30 gives "+30" in Good, -30 gives "-30" in Bad, and 0 gives "0" in Muted.
        rows.append(QVariantMap {
            { QStringLiteral("delta"), delta > 0 ? u'+' + QString::number(delta) : QString::number(delta) },
            { QStringLiteral("tone"),
                toneOf(delta > 0    ? EventTone::Good
                        : delta < 0 ? EventTone::Bad
                                    : EventTone::Muted) },
            { QStringLiteral("label"), q(account::events::pointKindLabel(jsonText(entry, "kind"))) },
            { QStringLiteral("detail"),
                EventsPageTexts::pointDetail(
                    q(jsonText(entry, "at")), q(account::events::countText(entry, "balance"))) },
            { QStringLiteral("note"),
                core::text::isBlank(jsonText(entry, "note")) ? QString() : q(jsonText(entry, "note")) } });
    }
    QVariantMap payload { { QStringLiteral("heading"),
                              closed ? EventsPageTexts::pastPoints() : EventsPageTexts::myPoints() },
        { QStringLiteral("earned"), summary ? q(account::events::countText(summary, "earned")) : QStringLiteral("—") },
        { QStringLiteral("balanceLabel"), closed ? EventsPageTexts::balanceAtEnd() : EventsPageTexts::balanceNow() },
        { QStringLiteral("balance"),
            summary ? q(account::events::countText(summary, "balance")) : QStringLiteral("—") },
        { QStringLiteral("notes"), notes }, { QStringLiteral("rows"), rows } };
    const std::optional<double> pages = jsonNumber(summary, "pages");
    // The pager entries exist from two pages on, so their absence means a single page. pointPage
    // counts from 0: with 3 pages and pointPage 2 the label gets 3 of 3, next is off, and previous
    // is on unless the state is busy.
    if (summary != nullptr && pages && account::events::saturatedInt(*pages) >= 2) {
        const std::int32_t count = account::events::saturatedInt(*pages);
        payload.insert(QStringLiteral("pager"), EventsPageTexts::pointsPager(state.pointPage + 1, count));
        payload.insert(QStringLiteral("previous"), state.pointPage > 0 && !state.busy);
        payload.insert(QStringLiteral("next"), state.pointPage + 1 < count && !state.busy);
    }
    return payload;
}

QVariantMap operations(const Value& detail)
{
    QVariantList rows;
    for (const Value* operation : objectsIn(&detail, "operations")) {
        const Value* payload = jsonObject(operation, "payload");
        const std::optional<double> delta = jsonNumber(payload, "delta");
        QString change = QStringLiteral("—");
        EventTone tone = EventTone::Muted;
        // Without a payload or a delta the row keeps its dash in the Muted tone, so an unknown
        // change is not mistaken for a change of 0.
        if (payload != nullptr && delta) {
            const std::int32_t value = account::events::saturatedInt(*delta);
            change = *delta > 0 ? u'+' + QString::number(value) : QString::number(value);
            tone = *delta > 0 ? EventTone::Good : *delta < 0 ? EventTone::Bad : EventTone::Muted;
        }
        const std::string error = jsonText(jsonObject(operation, "result"), "error");
        // An error in the result outranks the reason given in the payload, which is shown only if
        // the error is blank.
        const std::string detailText = core::text::isBlank(error) ? jsonText(payload, "reason") : error;
        // A row has two tones: this one belongs to the operation's state, the one above to the
        // sign of the change. An operation can therefore show a Good change beside a badge of
        // another tone.
        const auto [label, badgeTone] = account::events::operationState(jsonText(operation, "state"));
        rows.append(QVariantMap { { QStringLiteral("change"), change }, { QStringLiteral("tone"), toneOf(tone) },
            { QStringLiteral("detail"), core::text::isBlank(detailText) ? QString() : q(detailText) },
            { QStringLiteral("badge"), q(label) }, { QStringLiteral("badgeTone"), toneOf(badgeTone) } });
    }
    return { { QStringLiteral("rows"), rows } };
}

// Needs uploadProgress to be set, which photoForm tests before calling. A total below 1 means
// there is no amount to measure against, so the bar is off and the progress is indeterminate while
// busy.
QVariantMap uploadProgress(const account::events::EventsState& state)
{
    const account::upload::EventUploadProgress& p = *state.uploadProgress;
    QVariantMap map { { QStringLiteral("stage"), q(p.stage) },
        { QStringLiteral("detail"), core::text::isBlank(p.detail) ? QString() : q(p.detail) },
        { QStringLiteral("indeterminate"), p.total < 1 && state.busy }, { QStringLiteral("bar"), p.total >= 1 } };
    if (p.total >= 1) {
        // The total is at least 1 here, so the division is defined, and the clamp keeps the
        // fraction within 0 to 1. With 3 of 4 bytes confirmed the fraction is 0.75 and the amount
        // shows 75; the percentage is cut, not rounded.
        const float fraction = std::clamp(static_cast<float>(p.confirmed) / static_cast<float>(p.total), 0.0F, 1.0F);
        map.insert(QStringLiteral("fraction"), fraction);
        map.insert(QStringLiteral("amount"),
            EventsPageTexts::uploadAmount(static_cast<int>(fraction * 100.0F),
                q(account::upload::uploadSizeText(p.confirmed)), q(account::upload::uploadSizeText(p.total))));
        if (state.busy && account::upload::texts::isUploadingStage(p.stage)) {
            // A rate no newer sample backs is no rate any more.
            const std::int64_t rate = state.uploadClock - p.observed <= 1500 ? p.bytesPerSecond : 0;
            // An outdated sample still produces an entry, with a rate of 0. At a gap of exactly
            // 1500 the measured rate is kept, at 1501 it is dropped.
            map.insert(QStringLiteral("rate"), EventsPageTexts::uploadRate(q(account::upload::uploadSizeText(rate))));
        }
    }
    return map;
}

// photoLocked governs the editable fields, while submit and cancel follow busy and their own
// conditions. Locked fields therefore do not by themselves disable a retry or a cancellation.
QVariantMap photoForm(const account::events::EventsState& state)
{
    const bool locked = state.photoLocked();
    QVariantList photos;
    for (const std::string& path : state.photoUris) {
        // Going through QUrl escapes what has a meaning in a URL, so a # in a file name is not
        // taken for the start of a fragment.
        photos.append(QUrl::fromLocalFile(q(path)).toString());
    }
    const QString add = state.photoUris.empty()
        ? EventsPageTexts::choosePhotos()
        : EventsPageTexts::photosChosen(static_cast<qsizetype>(state.photoUris.size()));
    // A prepared upload changes the form: submit becomes a retry and cancel appears. The saved
    // note is shown only when the state is idle and no upload error is set, so it never stands
    // beside an error.
    QVariantMap map { { QStringLiteral("chart"), q(state.photoChart) }, { QStringLiteral("note"), q(state.photoNote) },
        { QStringLiteral("enabled"), !locked }, { QStringLiteral("photos"), photos },
        { QStringLiteral("addLabel"), add },
        { QStringLiteral("error"), state.uploadError ? q(*state.uploadError) : QString() },
        { QStringLiteral("savedNote"), !state.busy && state.uploadPrepared && !state.uploadError },
        { QStringLiteral("submitLabel"),
            state.uploadPrepared ? EventsPageTexts::retryUpload() : EventsPageTexts::submitForReview() },
        { QStringLiteral("submitEnabled"), !state.busy && !state.photoUris.empty() },
        { QStringLiteral("cancelShown"), state.uploadPrepared }, { QStringLiteral("cancelEnabled"), !state.busy } };
    if (state.uploadProgress) {
        map.insert(QStringLiteral("progress"), uploadProgress(state));
    }
    return map;
}

QVariantMap submission(const Value& entry, const account::events::EventsState& state)
{
    const std::string status = jsonText(entry, "status");
    const auto blankOr = [](const std::string& text) { return core::text::isBlank(text) ? QString() : q(text); };
    QVariantList photos;
    for (const Value* photo : objectsIn(&entry, "photos")) {
        // Photos in another state are left out, so the list can be shorter than the entry's own.
        // They are passed by id, unlike the file URLs of the photo form.
        if (jsonText(photo, "state") == "ready") {
            photos.append(q(jsonText(photo, "id")));
        }
    }
    const double created = jsonNumber(&entry, "created").value_or(0);
    // Cancelling is offered only for an entry whose status is "uploading", and no longer once the
    // event is closed. While busy the button stays visible but disabled.
    return { { QStringLiteral("id"), q(jsonText(entry, "id")) },
        { QStringLiteral("badge"), q(account::events::submissionLabel(status)) },
        { QStringLiteral("tone"), toneOf(account::events::submissionTone(status)) },
        { QStringLiteral("chart"), blankOr(jsonText(entry, "chart")) },
        { QStringLiteral("note"), blankOr(jsonText(entry, "note")) },
        { QStringLiteral("time"),
            EventsPageTexts::submittedAt(
                shanghaiMinutes(account::events::saturatedLong(created)), q(jsonText(entry, "goal_revision"))) },
        { QStringLiteral("review"),
            core::text::isBlank(jsonText(entry, "review_note"))
                ? QString()
                : EventsPageTexts::reviewNote(q(jsonText(entry, "review_note"))) },
        { QStringLiteral("photos"), photos },
        { QStringLiteral("cancelShown"), status == "uploading" && !state.closed() },
        { QStringLiteral("cancelEnabled"), !state.busy } };
}

// Appends the selected event's parts in page order. Each early return ends the page at the first
// missing condition, and the code after it relies on that condition without testing again, so a
// part that needs detail or a participant must stay below the matching check.
void sections(QList<design::KeyedItem>& items, const account::events::EventsState& state, const EventsView& view)
{
    const Value* event = state.selectedItem();
    if (event == nullptr) {
        return;
    }
    const std::string type = jsonText(event, "type");
    // Only these two types are laid out. An event of another type gets one item with its title and
    // nothing more.
    if (type != "d2_djpower_v1" && type != "records_v1") {
        items.append(item(QStringLiteral("unsupported"), QStringLiteral("unsupported"),
            { { QStringLiteral("title"), q(jsonText(event, "title")) } }));
        return;
    }
    items.append(item(QStringLiteral("overview"), QStringLiteral("overview"), overview(state, view)));
    const bool closed = state.closed();
    // Comes after the overview, so signed-out viewers can still read about the event before being
    // asked to sign in.
    if (!view.signedIn) {
        items.append(item(QStringLiteral("signin"), QStringLiteral("signin"),
            { { QStringLiteral("heading"),
                  closed ? EventsPageTexts::signInForHistory() : EventsPageTexts::signInToJoin() },
                { QStringLiteral("game"), view.loginGame } }));
        return;
    }
    // Missing detail reads differently by event: a closed one reports that there is no history, an
    // open one that the records are loading.
    if (!state.detail) {
        items.append(item(QStringLiteral("pending"), QStringLiteral("note"),
            { { QStringLiteral("text"),
                closed ? EventsPageTexts::noHistoryHere() : EventsPageTexts::loadingRecords() } }));
        return;
    }
    // From here on state.detail is set, which the dereferences further down rely on.
    const Value* participant = state.participant();
    const bool open = state.submissionOpen(view.canParticipate);
    if (participant == nullptr) {
        if (!open) {
            // Tells the two reasons apart: an account that may participate is outside the signup
            // period, the other is not allowed to join.
            items.append(item(QStringLiteral("closed"), QStringLiteral("note"),
                { { QStringLiteral("text"),
                    view.canParticipate ? EventsPageTexts::outsideSignup() : EventsPageTexts::notAllowed() } }));
            return;
        }
        // The lengths are taken from the QString and not the UTF-8 bytes, so a non-ASCII character
        // does not count as several. Submitting needs at least 5 and 6 units: "12345" with a
        // six-character code passes, "1234" does not.
        items.append(item(QStringLiteral("verify"), QStringLiteral("verify"),
            { { QStringLiteral("command"), q(account::events::verifyCommand(state.selected)) },
                { QStringLiteral("qq"), q(state.verifyQq) }, { QStringLiteral("code"), q(state.verifyCode) },
                { QStringLiteral("submitEnabled"),
                    !state.busy && q(state.verifyQq).size() >= 5 && q(state.verifyCode).size() >= 6 } }));
        return;
    }
    items.append(item(QStringLiteral("identity"), QStringLiteral("identity"), identity(state, view)));
    const Value* round = state.currentRound();
    // The comparison is meant for a locked button, so it is skipped without one, for text goals
    // and after the event has closed.
    if (!closed && state.lockedButton() && jsonText(jsonObject(round, "track"), "form") != "text") {
        items.append(item(QStringLiteral("reference"), QStringLiteral("reference"), reference(state, view)));
    }
    // The goal form and the photo form exclude each other, since this one needs the current round
    // to be absent and the next one needs it to exist. Both also wait for submissions to be open
    // and for their own ready flag.
    if (round == nullptr && open && state.canSelect() && !state.offeredTracks().empty() && state.goalReady) {
        items.append(item(QStringLiteral("goal"), QStringLiteral("goal"), goal(state, view)));
    }
    if (round != nullptr && open && state.photoReady) {
        items.append(item(QStringLiteral("photos"), QStringLiteral("photos"), photoForm(state)));
    }
    for (const Value* entry : objectsIn(&*state.detail, "submissions")) {
        // The prefix keeps ids from colliding with the fixed keys and with the cards' "c:" keys: a
        // submission with the id "points" becomes "s:points".
        items.append(item(
            QStringLiteral("s:") + q(jsonText(entry, "id")), QStringLiteral("submission"), submission(*entry, state)));
    }
    // The history cards follow the page the pager is on; everything above stays the event's own.
    const Value* history = state.historyDocument();
    const bool more = jsonTrue(history, "has_more");
    // The pager stays on the last page, where has_more is false, because the viewer still needs
    // the way back. With historyPage 1 and nothing more, previous is on when idle and next is off.
    if (state.historyPage >= 1 || more) {
        items.append(item(QStringLiteral("history"), QStringLiteral("pager"),
            { { QStringLiteral("label"), EventsPageTexts::historyPage(state.historyPage + 1) },
                { QStringLiteral("previous"), state.historyPage >= 1 && !state.busy && !state.loading },
                { QStringLiteral("next"), more && !state.busy && !state.loading },
                { QStringLiteral("previousLabel"), EventsPageTexts::newerRecords() },
                { QStringLiteral("nextLabel"), EventsPageTexts::olderRecords() }, { QStringLiteral("panel"), true } }));
    }
    QStringList completed;
    // Completed rounds are read from the history document, whereas submissions and operations are
    // read from state.detail.
    for (const Value* entry : objectsIn(history, "rounds")) {
        if (jsonText(entry, "status") == "completed") {
            completed << EventsPageTexts::roundGoal(q(jsonText(entry, "number")), q(account::events::goalText(*entry)));
        }
    }
    if (!completed.isEmpty()) {
        items.append(item(
            QStringLiteral("completed"), QStringLiteral("completed"), { { QStringLiteral("rounds"), completed } }));
    }
    // Appended for every participant, even with no summary yet, since points() copes with a null
    // one. The operations item, in contrast, is left out when its list is empty.
    items.append(item(QStringLiteral("points"), QStringLiteral("points"), points(state)));
    if (!objectsIn(&*state.detail, "operations").empty()) {
        items.append(item(QStringLiteral("operations"), QStringLiteral("operations"), operations(*state.detail)));
    }
}

} // namespace

QString shanghaiMinutes(std::int64_t seconds)
{
    // Saturates before multiplying, because signed overflow is undefined. INT64_MAX / 1000 is
    // 9223372036854775: that many seconds are still multiplied, and one more gives INT64_MAX.
    const std::int64_t millis = seconds > INT64_MAX / 1000 ? INT64_MAX
        : seconds < INT64_MIN / 1000                       ? INT64_MIN
                                                           : seconds * 1000;
    // The format has no year, so the same day and time in two different years print alike.
    return q(account::formatShanghaiTime(millis, "MM-dd HH:mm"));
}

// The order of the appends is the order of the list. Messages and the progress item come before
// the event's sections, which are still added when an error is set or a load is running.
QList<design::KeyedItem> eventsItems(const account::events::EventsState& state, const EventsView& view)
{
    QList<design::KeyedItem> items;
    items.append(item(QStringLiteral("tabs"), QStringLiteral("tabs"), tabs(state)));
    // Loading is tested first, so a catalogue that has not arrived yet shows the skeleton and is
    // not reported as empty.
    if (!state.loaded) {
        items.append(item(QStringLiteral("skeleton"), QStringLiteral("skeleton")));
    } else if (state.catalogItems.empty()) {
        // The period decides first: outside "history" the text says that no events are open.
        // Within it, signed-out viewers are asked to sign in, as an empty list does not tell them
        // whether they have past events.
        const QString text = state.period != "history" ? EventsPageTexts::noOpenEvents()
            : view.signedIn                            ? EventsPageTexts::noPastEvents()
                                                       : EventsPageTexts::signInForPast();
        items.append(item(QStringLiteral("empty"), QStringLiteral("empty"), { { QStringLiteral("text"), text } }));
    }
    // A single event gets no card; its content comes from sections, provided it is selected.
    if (state.catalogItems.size() >= 2) {
        for (const Value& event : state.catalogItems) {
            items.append(
                item(QStringLiteral("c:") + q(jsonText(event, "id")), QStringLiteral("card"), card(event, state)));
        }
    }
    if (state.pages >= 2) {
        const bool idle = !state.busy && !state.loading;
        // activityPage counts from 0, so the first of three pages reads "1 / 3" with previous off
        // and next on. Both directions are off while busy or loading, which prevents a second page
        // change during the first.
        items.append(item(QStringLiteral("pages"), QStringLiteral("pager"),
            { { QStringLiteral("label"),
                  QString::number(state.activityPage + 1) + QStringLiteral(" / ") + QString::number(state.pages) },
                { QStringLiteral("previous"), state.activityPage >= 1 && idle },
                { QStringLiteral("next"), state.activityPage + 1 < state.pages && idle },
                { QStringLiteral("previousLabel"), EventsPageTexts::previousPage() },
                { QStringLiteral("nextLabel"), EventsPageTexts::nextPage() }, { QStringLiteral("panel"), false } }));
    }
    // Error and notice are tested independently, so both can be in the list at once.
    if (state.errorText) {
        items.append(item(
            QStringLiteral("error"), QStringLiteral("error"), { { QStringLiteral("text"), q(*state.errorText) } }));
    }
    if (state.noticeText) {
        items.append(item(
            QStringLiteral("notice"), QStringLiteral("notice"), { { QStringLiteral("text"), q(*state.noticeText) } }));
    }
    if (state.busy || state.loading) {
        items.append(item(QStringLiteral("progress"), QStringLiteral("progress")));
    }
    sections(items, state, view);
    return items;
}

// Sums up the goal as it currently stands in the form, so the text changes with the inputs. The
// result is empty as long as no track is chosen, because the goal input needs one.
QString lockSummary(const account::events::EventsState& state)
{
    const std::optional<EventTrack> track = state.chosenTrack();
    if (!track) {
        return {};
    }
    // The values are passed by position, so they have to stay in the order GoalInput expects.
    // Several of them are texts, and swapping two of those could still compile.
    const account::events::GoalInput input { state.goalRequestId, state.goalButton, *track, state.goalTarget,
        state.goalAccuracy, state.goalNotes };
    return q(account::events::lockSummaryText(input, state.tracksObject()));
}

} // namespace account::ui::events
