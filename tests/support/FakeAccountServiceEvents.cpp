// The fake account service's events routes: catalogues, documents that a verification and a round
// start change, history and points pages, the reference upload and photo thumbnails.
#include "support/FakeAccountService.h"

#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <charconv>

namespace testing_support {

using core::json::Value;

// Serves scripted event data over GET, POST and PUT and keeps a live JSON document per event,
// which verification and round starts change. serveEvents builds one shared state that its
// handlers capture, and events_ points to the same state for eventDocument and scriptedThumbnail.
// Requests pass the scripted intercept first, then the sign-in check where the route needs one,
// and then the lookup. Documents are read and changed under mutex_, and the GET route merges in
// submissions from the upload store when there is one.
struct FakeAccountService::Events {
    EventsScript script;
    std::map<std::string, Value> documents;
    std::map<std::string, std::size_t> pointsServed;
    std::size_t rounds = 0;
};

namespace {

const Reply kEventsSignedOut = jsonReply(401, R"({"detail":"请重新登录"})");
const Reply kEventMissing = jsonReply(404, R"({"detail":"活动不存在"})");

// Turns a parse failure into the fallback, so a malformed request body acts like an empty one and
// a malformed scripted document becomes {}.
Value eventJsonOr(const std::string& text, Value fallback)
{
    try {
        return core::json::parse(text);
    } catch (const core::json::JsonError&) {
        return fallback;
    }
}

// Missing, non-primitive and empty members all come out as "", so callers can't tell them apart.
std::string eventText(const Value& object, std::string_view name)
{
    const Value* member = object.isObject() ? object.find(name) : nullptr;
    const auto text = member != nullptr ? core::json::primitiveContent(*member) : std::nullopt;
    return text ? std::string(*text) : std::string();
}

/// The path's parts after `prefix`, split at "/".
std::vector<std::string> eventPathParts(const std::string& path, std::string_view prefix)
{
    std::vector<std::string> parts;
    std::string_view rest = std::string_view(path).substr(prefix.size());
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        parts.emplace_back(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return parts;
}

// The whole text must be a number: "2" gives 2, while "" and "2x" give nullopt. Negative values
// pass, so range checks are left to the caller.
std::optional<std::int32_t> eventPageNumber(const std::string& text)
{
    std::int32_t page = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(page) : std::nullopt;
}

} // namespace

void FakeAccountService::serveEvents(EventsScript script)
{
    // Each call starts from fresh state: documents return to the scripted text and the counters to
    // zero.
    auto events = std::make_shared<Events>();
    // Reads the script before the move below empties it. The parsed documents are the ones that
    // change; the scripted texts stay as given.
    for (const auto& [id, text] : script.documents) {
        events->documents[id] = eventJsonOr(text, Value::object());
    }
    events->script = std::move(script);
    {
        std::lock_guard lock(mutex_);
        events_ = events;
    }
    // Captures the shared state, not events_, so a handler keeps working with the script it was
    // registered with. It runs before mutex_ is taken.
    const auto intercepted = [events](const RecordedRequest& request) -> std::optional<Reply> {
        return events->script.intercept ? events->script.intercept(request) : std::nullopt;
    };
    // Serves both the public and the signed-in catalogue; the flag picks the prefix to strip,
    // turns on the sign-in check and is passed on to the script.
    const auto catalog = [this, events, intercepted](const RecordedRequest& request, bool signedIn) -> Reply {
        if (auto answer = intercepted(request)) {
            return *answer;
        }
        if (signedIn && bearer(request) == nullptr) {
            return kEventsSignedOut;
        }
        const std::vector<std::string> parts
            = eventPathParts(request.path, signedIn ? "/v1/me/events/catalog/" : "/v1/events/catalog/");
        if (parts.size() != 3 || parts[1] != "page" || !eventPageNumber(parts[2]) || !events->script.catalog) {
            return kEventMissing;
        }
        const std::optional<std::string> page = events->script.catalog(parts[0], *eventPageNumber(parts[2]), signedIn);
        return page ? jsonReply(200, *page) : kEventMissing;
    };
    server_.onPrefix(
        "GET", "/v1/events/catalog/", [catalog](const RecordedRequest& request) { return catalog(request, false); });
    server_.onPrefix("GET", "/v1/me/events/", [this, events, intercepted, catalog](const RecordedRequest& request) {
        // Must come before the intercept below, since catalog runs the intercept itself and it
        // would otherwise be called twice for one request.
        if (request.path.starts_with("/v1/me/events/catalog/")) {
            return catalog(request, true);
        }
        if (auto answer = intercepted(request)) {
            return *answer;
        }
        if (bearer(request) == nullptr) {
            return kEventsSignedOut;
        }
        const std::vector<std::string> parts = eventPathParts(request.path, "/v1/me/events/");
        // Held to the end of the handler, because photoThumbnail and heldSubmissionsJson read the
        // upload store without locking.
        std::lock_guard lock(mutex_);
        if (parts.size() == 3 && parts[0] == "photos" && parts[2] == "thumbnail") {
            return photoThumbnail(parts[1], bearer(request)->id);
        }
        if (parts.size() == 1) {
            const auto found = events->documents.find(parts[0]);
            if (found == events->documents.end()) {
                return kEventMissing;
            }
            // With uploads served, the current round lists the submissions they hold.
            const Value* round = found->second.find("current_round");
            const Value* roundId = round != nullptr && round->isObject() ? round->find("id") : nullptr;
            // Without an upload store or a current round with a string id, the document goes out
            // exactly as held, with whatever submissions it lists.
            if (eventUploads_ == nullptr || roundId == nullptr || !roundId->isString()) {
                return jsonReply(200, found->second.toText());
            }
            // The list is put into a local document for this reply and built anew at each request,
            // so a review or a withdrawal shows in the next GET and the held document stays
            // unchanged.
            Value document = found->second;
            document.set("submissions",
                eventJsonOr(
                    heldSubmissionsJson(bearer(request)->id, std::string(roundId->asString())), Value::array()));
            return jsonReply(200, document.toText());
        }
        if (parts.size() == 3 && parts[1] == "history" && eventPageNumber(parts[2])) {
            const auto found = events->script.history.find(parts[0]);
            const std::int32_t page = *eventPageNumber(parts[2]);
            // Pages count from 1 while the vector counts from 0: with three pages, page 3 reads
            // index 2, and pages 0 and 4 are missing.
            if (found == events->script.history.end() || page < 1
                || page > static_cast<std::int32_t>(found->second.size())) {
                return kEventMissing;
            }
            return jsonReply(200, found->second[static_cast<std::size_t>(page - 1)]);
        }
        if (parts.size() == 3 && parts[1] == "points") {
            const std::string key = parts[0] + "/points/" + parts[2];
            const auto found = events->script.points.find(key);
            if (found == events->script.points.end() || found->second.empty()) {
                return kEventMissing;
            }
            // Counted per event and points key, not per account, so different accounts advance the
            // same sequence.
            std::size_t& served = events->pointsServed[key];
            // Steps through the answers and then repeats the last: two answers are served as
            // first, second, second. The empty list was refused above, since size() - 1 would wrap
            // around there.
            const std::string& answer = found->second[std::min(served, found->second.size() - 1)];
            ++served;
            return jsonReply(200, answer);
        }
        return kEventMissing;
    });
    server_.onPrefix("POST", "/v1/me/events/", [this, events, intercepted](const RecordedRequest& request) {
        if (auto answer = intercepted(request)) {
            return *answer;
        }
        if (bearer(request) == nullptr) {
            return kEventsSignedOut;
        }
        const std::vector<std::string> parts = eventPathParts(request.path, "/v1/me/events/");
        const Value body = eventJsonOr(request.body, Value::object());
        std::lock_guard lock(mutex_);
        if (parts.size() != 2 || !events->documents.contains(parts[0])) {
            return kEventMissing;
        }
        Value& document = events->documents[parts[0]];
        if (parts[1] == "verify") {
            const std::string qq = eventText(body, "qq");
            // An empty verifyQq accepts any number, but the code must still match.
            if (eventText(body, "code") != events->script.verifyCode
                || (!events->script.verifyQq.empty() && qq != events->script.verifyQq)) {
                return jsonReply(400, R"({"detail":"验证码错误或已过期，请重新获取"})");
            }
            // Built from scratch, so verifying again drops a button that an earlier round start
            // had stored.
            Value participant = Value::object();
            participant.set("qq", Value::string(qq));
            participant.set("status", Value::string("active"));
            participant.set("player", Value::string(""));
            document.set("participant", std::move(participant));
            // Called with mutex_ held, unlike the log of the upload routes.
            if (events->script.log) {
                events->script.log("events: QQ " + qq + " verified for " + parts[0]);
            }
            return jsonReply(200, R"({"ok":true})");
        }
        if (parts[1] == "rounds") {
            // A scripted refusal goes before the participant and current round checks, so it
            // applies to any known event and leaves the document unchanged.
            if (events->script.refuseRound) {
                Value detail = Value::object();
                detail.set("detail", Value::string(*events->script.refuseRound));
                return jsonReply(409, detail.toText());
            }
            // A round needs a participant object, which a successful verify sets or the scripted
            // document brings along.
            const Value* participant = document.find("participant");
            if (participant == nullptr || !participant->isObject()) {
                return jsonReply(403, R"({"detail":"请先完成QQ验证"})");
            }
            const Value* current = document.find("current_round");
            if (current != nullptr && current->isObject()) {
                // The same request id again is the same round.
                if (eventText(*current, "request") == eventText(body, "id")) {
                    return jsonReply(200, current->toText());
                }
                return jsonReply(409, R"({"detail":"当前轮次尚未完成"})");
            }
            Value round = Value::object();
            // The counter runs across events, so ids differ between documents, while the number
            // set below counts within one document.
            round.set("id", Value::string(events->script.roundPrefix + std::to_string(++events->rounds)));
            round.set("request", Value::string(eventText(body, "id")));
            const Value* rounds = document.find("rounds");
            const std::size_t count = rounds != nullptr && rounds->isArray() ? rounds->elements().size() : 0;
            // One more than the rounds already listed: with two in the list the new one is number
            // 3, and with no list it is 1.
            round.set("number", Value::number(static_cast<std::int64_t>(count + 1)));
            round.set("status", Value::string("active"));
            // Members keep the JSON type they were sent with, and absent ones stay absent from the
            // round.
            for (const char* key : { "button", "route", "target", "reference" }) {
                if (const Value* member = body.find(key)) {
                    round.set(key, *member);
                }
            }
            Value track = Value::object();
            track.set("id", Value::string(eventText(body, "route")));
            round.set("track", std::move(track));
            Value updated = *participant;
            // Stored as a JSON number even when it was sent as text, so "3" becomes 3. A missing
            // button or "0" leaves the participant's present one alone.
            if (const std::string button = eventText(body, "button"); !button.empty() && button != "0") {
                updated.set("button", Value::numberLiteral(button));
            }
            document.set("participant", std::move(updated));
            Value list = rounds != nullptr && rounds->isArray() ? *rounds : Value::array();
            list.append(round);
            document.set("rounds", std::move(list));
            // The round is needed in both places: the list sets the next round's number, while
            // current_round drives the repeated request check and the submissions shown by GET.
            document.set("current_round", round);
            if (events->script.log) {
                events->script.log("events: round " + eventText(round, "number") + " locked for " + parts[0]);
            }
            return jsonReply(200, round.toText());
        }
        return kEventMissing;
    });
    server_.onPrefix("PUT", "/v1/me/events/", [this, events, intercepted](const RecordedRequest& request) {
        if (auto answer = intercepted(request)) {
            return *answer;
        }
        if (bearer(request) == nullptr) {
            return kEventsSignedOut;
        }
        const std::vector<std::string> parts = eventPathParts(request.path, "/v1/me/events/");
        std::lock_guard lock(mutex_);
        // Only a known event accepts a reference. The request body is not read and the document
        // stays as it is, so just the log and the reply show the upload.
        if (parts.size() != 2 || parts[1] != "reference" || !events->documents.contains(parts[0])) {
            return kEventMissing;
        }
        if (events->script.log) {
            events->script.log("events: reference stored for " + parts[0]);
        }
        return jsonReply(200, R"({"ok":true})");
    });
}

// Gives the document as held, including changes from verification and rounds but without the
// submissions that GET merges in. Empty when events are not served or the id is unknown.
std::string FakeAccountService::eventDocument(const std::string& eventId) const
{
    std::lock_guard lock(mutex_);
    if (!events_) {
        return {};
    }
    const auto found = events_->documents.find(eventId);
    return found == events_->documents.end() ? std::string() : found->second.toText();
}

// Does not lock, since photoThumbnail calls it with mutex_ already held.
std::optional<std::string> FakeAccountService::scriptedThumbnail(const std::string& photoId) const
{
    if (events_ == nullptr) {
        return std::nullopt;
    }
    const auto found = events_->script.thumbnails.find(photoId);
    return found == events_->script.thumbnails.end() ? std::nullopt : std::optional<std::string>(found->second);
}

} // namespace testing_support
