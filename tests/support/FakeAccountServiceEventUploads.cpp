// The fake account service's event photo submissions: records addressed by the client's id,
// photos registered by digest and size, parts, commits, the submit and the withdrawal.
#include "support/FakeAccountService.h"

#include "core/Base64.h"
#include "core/Digest.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <charconv>

namespace testing_support {

namespace {

// Answers the photo submission routes from an in-memory store. A client creates a submission,
// registers a photo by digest and size, puts its parts, commits it and then submits; in these
// routes a photo goes from "uploading" to "ready" when the committed bytes match what was
// registered. One function does the routing and the state changes under mutex_, while the scripted
// intercept and log callbacks run outside that lock. The store outlives a change of script, and
// its listing and thumbnails also feed the general event routes.
constexpr std::string_view kEventsPrefix = "/v1/me/events/";
// Limit on one part after decoding: exactly 32,768 bytes pass and one more gets 413. A photo of
// 70,000 bytes so needs at least three parts, such as 32,768 + 32,768 + 4,464.
constexpr std::size_t kEventPartBytes = 32'768;

const Reply kEventUnauthorised = jsonReply(401, R"({"detail":"请重新登录"})");
const Reply kEventBadRequest = jsonReply(400, R"({"detail":"请求无效"})");
const Reply kEventNotFound = jsonReply(404, R"({"detail":"提交记录不存在"})");

// The result brings its own surrounding quotes and escapes, so callers splice it straight into
// hand-built JSON. A note spliced in without it would break the reply as soon as it held a quote
// or a line break.
std::string eventQuote(std::string_view text)
{
    return core::json::Value::string(std::string(text)).toText();
}

// The views point into the caller's path, so that string must outlive the result. An inner empty
// segment is kept but a trailing slash adds none: "a//b" gives "a", "" and "b", while "a/" gives
// just "a".
std::vector<std::string_view> eventSegments(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return parts;
}

// A body that is no object, a missing member and a member without primitive content all give
// nullopt, so callers need a single check.
std::optional<std::string> eventMember(const core::json::Value& object, std::string_view name)
{
    const core::json::Value* value = object.isObject() ? object.find(name) : nullptr;
    const auto text = value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// The whole text must be a non-negative decimal that fits 64 bits: "12" gives 12, while "", "-1",
// "12x" and an overflowing number give nullopt. The part route relies on this when it casts the
// index to std::size_t.
std::optional<std::int64_t> eventNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Shared by the create reply and the lists in event documents, so a change here shows in both.
// Owner, round and the photos' digests, sizes and contents are left out.
std::string submissionJson(const FakeAccountService::EventSubmission& submission)
{
    std::string json = R"({"id":)";
    json += eventQuote(submission.id);
    json += R"(,"status":)";
    json += eventQuote(submission.status);
    json += R"(,"chart":)";
    json += eventQuote(submission.chart);
    json += R"(,"note":)";
    json += eventQuote(submission.note);
    json += R"(,"created":)";
    json += std::to_string(submission.created);
    json += R"(,"goal_revision":"1","review_note":)";
    json += eventQuote(submission.reviewNote);
    json += R"(,"photos":[)";
    for (std::size_t i = 0; i < submission.photos.size(); ++i) {
        json += i == 0 ? R"({"id":)" : R"(,{"id":)";
        json += eventQuote(submission.photos[i].id);
        json += R"(,"state":)";
        json += eventQuote(submission.photos[i].state);
        json += "}";
    }
    json += "]}";
    return json;
}

} // namespace

// Takes no lock itself: callers hold mutex_ for as long as they use a pointer from its lookups,
// and drop that pointer once the vector behind it grows or shrinks.
struct FakeAccountService::EventUploads {
    EventUploadScript script;
    std::vector<EventSubmission> submissions;
    // Parts received per photo id, until its commit.
    std::map<std::string, std::map<std::size_t, std::vector<std::uint8_t>>> parts;
    // Goes up with each registered photo and is not lowered when photos are removed, so an id such
    // as "photo-3" is not handed out twice.
    std::size_t serial = 0;

    // Another account's submission gives null just as an unknown id does, so the routes answer 404
    // to both.
    EventSubmission* submission(std::string_view id, std::string_view owner)
    {
        for (EventSubmission& held : submissions) {
            if (held.id == id && held.owner == owner) {
                return &held;
            }
        }
        return nullptr;
    }

    // Searches across submissions because the photo routes carry no submission id; the first
    // pointer tells which submission holds the photo. Both are null when nothing matches.
    std::pair<EventSubmission*, EventPhoto*> photo(std::string_view id, std::string_view owner)
    {
        for (EventSubmission& held : submissions) {
            for (EventPhoto& photo : held.photos) {
                if (photo.id == id && held.owner == owner) {
                    return { &held, &photo };
                }
            }
        }
        return { nullptr, nullptr };
    }
};

void FakeAccountService::serveEventUploads()
{
    serveEventUploads(EventUploadScript {});
}

// May be called again: the new script replaces the old one, while submissions and parts stay,
// including those that addEventSubmission put in beforehand.
void FakeAccountService::serveEventUploads(EventUploadScript script)
{
    {
        std::lock_guard hold(mutex_);
        if (eventUploads_ == nullptr) {
            eventUploads_ = std::make_shared<EventUploads>();
        }
        eventUploads_->script = std::move(script);
    }
    // Holds no script of its own; eventUploadRequest reads the current one at each request, so a
    // later script also applies to handlers registered earlier.
    const auto handler = [this](const RecordedRequest& request) { return eventUploadRequest(request); };
    server_.onPrefix("POST", "/v1/me/events/rounds/", handler);
    server_.onPrefix("POST", "/v1/me/events/submissions/", handler);
    server_.onPrefix("DELETE", "/v1/me/events/submissions/", handler);
    server_.onPrefix("PUT", "/v1/me/events/photos/", handler);
    server_.onPrefix("POST", "/v1/me/events/photos/", handler);
    server_.onPrefix("GET", "/v1/me/events/photos/", handler);
}

std::vector<FakeAccountService::EventSubmission> FakeAccountService::eventSubmissions() const
{
    std::lock_guard hold(mutex_);
    return eventUploads_ != nullptr ? eventUploads_->submissions : std::vector<EventSubmission> {};
}

std::string FakeAccountService::eventSubmissionsJson(const std::string& accountId, const std::string& round) const
{
    std::lock_guard hold(mutex_);
    return heldSubmissionsJson(accountId, round);
}

// Does not lock: the caller must hold mutex_, as eventSubmissionsJson and the event GET handler
// do. Without a store or a match the result is "[]".
std::string FakeAccountService::heldSubmissionsJson(const std::string& accountId, const std::string& round) const
{
    std::string items;
    if (eventUploads_ != nullptr) {
        for (const EventSubmission& submission : eventUploads_->submissions) {
            if (submission.owner == accountId && submission.round == round) {
                items += items.empty() ? "" : ",";
                items += submissionJson(submission);
            }
        }
    }
    items.insert(items.begin(), '[');
    items += ']';
    return items;
}

// Runs with mutex_ held by the caller. An uploaded photo goes before a scripted thumbnail with the
// same id, even while unfinished, when the answer is 404. The scripted fallback does not look at
// the owner.
Reply FakeAccountService::photoThumbnail(const std::string& photoId, const std::string& owner) const
{
    if (eventUploads_ != nullptr) {
        auto [held, photo] = eventUploads_->photo(photoId, owner);
        if (photo != nullptr) {
            if (photo->state != "ready") {
                return jsonReply(404, R"({"detail":"照片尚未就绪"})");
            }
            // Base64 holds no character that JSON must escape, so it goes between plain quotes;
            // the scripted text below has no such guarantee and passes through eventQuote.
            return jsonReply(200, R"({"data":")" + core::base64Encode(photo->content) + R"("})");
        }
    }
    if (const std::optional<std::string> data = scriptedThumbnail(photoId)) {
        return jsonReply(200, R"({"data":)" + eventQuote(*data) + "}");
    }
    return jsonReply(404, R"({"detail":"照片不存在"})");
}

// Matches by id alone, whoever the owner is, and does not stop at the first match, so the
// arguments are copied into each record and not moved. An unknown id changes nothing.
void FakeAccountService::reviewEventSubmission(const std::string& id, std::string status, std::string reviewNote)
{
    std::lock_guard hold(mutex_);
    if (eventUploads_ == nullptr) {
        return;
    }
    for (EventSubmission& submission : eventUploads_->submissions) {
        if (submission.id == id) {
            submission.status = status;
            submission.reviewNote = reviewNote;
        }
    }
}

// Creates the store when needed, so records can be put in before the routes are served. The id is
// not checked against those held; keeping it unique is up to the caller.
void FakeAccountService::addEventSubmission(EventSubmission submission)
{
    std::lock_guard hold(mutex_);
    if (eventUploads_ == nullptr) {
        eventUploads_ = std::make_shared<EventUploads>();
    }
    eventUploads_->submissions.push_back(std::move(submission));
}

Reply FakeAccountService::eventUploadRequest(const RecordedRequest& request)
{
    std::function<std::optional<Reply>(const RecordedRequest&)> intercept;
    {
        std::lock_guard hold(mutex_);
        // Copied out so that the callback runs without mutex_ and may itself call methods that
        // lock, such as eventSubmissions. The store exists by now, since serveEventUploads creates
        // it before it registers the handlers.
        intercept = eventUploads_->script.intercept;
    }
    if (intercept) {
        if (std::optional<Reply> answer = intercept(request)) {
            return *answer;
        }
    }
    std::function<void(const std::string&)> log;
    std::string logged;
    // Called on the spot, so that every early return releases the lock before the log callback
    // runs below.
    Reply answer = [&]() -> Reply {
        std::lock_guard hold(mutex_);
        const Account* account = bearer(request);
        if (account == nullptr) {
            return kEventUnauthorised;
        }
        EventUploads& uploads = *eventUploads_;
        log = uploads.script.log;
        core::json::Value body;
        try {
            // An empty body counts as {}, which lets requests without one through. Malformed JSON
            // gets 400 before the route is even looked at.
            body = request.body.empty() ? core::json::Value::object() : core::json::parse(request.body);
        } catch (const core::json::JsonError&) {
            return kEventBadRequest;
        }
        const std::vector<std::string_view> path
            = eventSegments(std::string_view(request.path).substr(kEventsPrefix.size()));
        const std::string& owner = account->id;
        // rounds/<round>/submissions
        if (request.method == "POST" && path.size() == 3 && path[0] == "rounds" && path[2] == "submissions") {
            const auto id = eventMember(body, "id");
            if (!id || id->empty()) {
                return kEventBadRequest;
            }
            // Ids are unique across accounts on this route, so one taken by another owner is a
            // conflict.
            for (const EventSubmission& held : uploads.submissions) {
                if (held.id == *id && held.owner != owner) {
                    return jsonReply(409, R"({"detail":"提交编号已被占用"})");
                }
            }
            // Creating again with the same id and owner returns the held record unchanged, so a
            // retry makes no duplicate; a different note, chart or round in the retry is ignored.
            EventSubmission* held = uploads.submission(*id, owner);
            if (held == nullptr) {
                uploads.submissions.push_back({ *id, owner, std::string(path[1]),
                    eventMember(body, "note").value_or(""), eventMember(body, "chart").value_or(""), "uploading", {},
                    1'704'067'200 + static_cast<std::int64_t>(uploads.submissions.size()), {} });
                // Taken after the insertion, because push_back may move the vector's elements.
                held = &uploads.submissions.back();
            }
            return jsonReply(200, submissionJson(*held));
        }
        if (path.size() >= 2 && path[0] == "submissions") {
            EventSubmission* held = uploads.submission(path[1], owner);
            if (held == nullptr) {
                return kEventNotFound;
            }
            if (request.method == "DELETE" && path.size() == 2) {
                // Only a submission still "uploading" can be withdrawn; any other status gets 409.
                if (held->status != "uploading") {
                    return jsonReply(409, R"({"detail":"已提交的记录不能撤回"})");
                }
                // Parts are keyed by photo id outside the submission, so they must be erased while
                // the photo list can still be read.
                for (const EventPhoto& photo : held->photos) {
                    uploads.parts.erase(photo.id);
                }
                // held points to no valid record of its own after this, so the reply uses nothing
                // from it.
                std::erase_if(uploads.submissions, [&](const EventSubmission& s) { return &s == held; });
                return jsonReply(200, "{}");
            }
            if (request.method == "POST" && path.size() == 3 && path[2] == "photos") {
                const auto sha = eventMember(body, "sha");
                const auto bytes = eventNumber(eventMember(body, "bytes").value_or(""));
                if (!sha || !bytes || *bytes < 1) {
                    return kEventBadRequest;
                }
                for (const EventPhoto& photo : held->photos) {
                    // Digest and size must both match a finished photo for its id to be reused.
                    // The state in the reply comes from the script's heldState, not from the
                    // stored photo.
                    if (photo.sha == *sha && photo.bytes == *bytes && photo.state == "ready") {
                        return jsonReply(200,
                            R"({"id":)" + eventQuote(photo.id) + R"(,"state":)" + eventQuote(uploads.script.heldState)
                                + "}");
                    }
                }
                // Registering an unfinished digest again starts over: the old entry goes, whatever
                // its size, and a new id is given. Parts sent to the old id then get 404.
                std::erase_if(
                    held->photos, [&](const EventPhoto& photo) { return photo.sha == *sha && photo.state != "ready"; });
                EventPhoto photo { "photo-" + std::to_string(++uploads.serial), *sha, *bytes, "uploading", {} };
                held->photos.push_back(photo);
                return jsonReply(200, R"({"id":)" + eventQuote(photo.id) + R"(,"state":"uploading"})");
            }
            if (request.method == "POST" && path.size() == 3 && path[2] == "submit") {
                for (const EventPhoto& photo : held->photos) {
                    if (photo.state != "ready") {
                        return jsonReply(409, R"({"detail":"照片尚未上传完成"})");
                    }
                }
                if (held->photos.empty()) {
                    return jsonReply(409, R"({"detail":"请先上传照片"})");
                }
                // Holds JSON text, not a bare word: it is parsed for the stored status and spliced
                // unquoted into the reply. Without it the stored status stays as it is and the
                // reply carries only the id.
                const std::optional<std::string>& status = uploads.script.submitStatus;
                if (status && held->status == "uploading") {
                    const auto parsed = core::json::parse(*status);
                    const auto text = core::json::primitiveContent(parsed);
                    held->status = text ? std::string(*text) : held->status;
                }
                logged = "submitted " + held->id;
                return jsonReply(200,
                    status ? R"({"id":)" + eventQuote(held->id) + R"(,"status":)" + *status + "}"
                           : R"({"id":)" + eventQuote(held->id) + "}");
            }
            return kEventNotFound;
        }
        if (request.method == "GET" && path.size() == 3 && path[0] == "photos" && path[2] == "thumbnail") {
            return photoThumbnail(std::string(path[1]), owner);
        }
        if (path.size() >= 3 && path[0] == "photos") {
            auto [held, photo] = uploads.photo(path[1], owner);
            if (photo == nullptr) {
                return jsonReply(404, R"({"detail":"照片不存在"})");
            }
            if (request.method == "PUT" && path.size() == 4 && path[2] == "parts") {
                const auto part = eventNumber(path[3]);
                const auto data = core::base64Decode(eventMember(body, "data").value_or(""));
                if (!part || !data) {
                    return kEventBadRequest;
                }
                if (data->size() > kEventPartBytes) {
                    return jsonReply(413, "{}");
                }
                // Sending the same index again replaces the earlier bytes, so a part can be
                // retried.
                uploads.parts[photo->id][static_cast<std::size_t>(*part)] = *data;
                return jsonReply(200, R"({"received":)" + std::to_string(data->size()) + "}");
            }

            if (request.method == "POST" && path.size() == 3 && path[2] == "commit") {
                std::vector<std::uint8_t> content;
                std::size_t next = 0;
                // The map yields parts by index, so their order of arrival does not matter.
                // Joining stops at the first gap: with parts 0, 1 and 3 only 0 and 1 are joined,
                // and the check below then compares that shorter content.
                for (const auto& [index, bytes] : uploads.parts[photo->id]) {
                    if (index != next++) {
                        break;
                    }
                    content.insert(content.end(), bytes.begin(), bytes.end());
                }
                // A mismatch leaves the parts in place, so the client can resend a missing or
                // wrong one and commit again.
                if (static_cast<std::int64_t>(content.size()) != photo->bytes
                    || core::sha256Hex(content) != photo->sha) {
                    return jsonReply(409, R"({"detail":"照片校验失败，请重试"})");
                }
                photo->content = std::move(content);
                photo->state = "ready";
                uploads.parts.erase(photo->id);
                logged = "photo " + photo->id + " of " + held->id + " ready, " + std::to_string(photo->bytes) + " B";
                return jsonReply(200, R"({"id":)" + eventQuote(photo->id) + R"(,"state":"ready"})");
            }
        }
        return kEventNotFound;
    }();
    if (log && !logged.empty()) {
        log(logged);
    }
    return answer;
}

} // namespace testing_support
