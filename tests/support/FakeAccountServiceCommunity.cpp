// The fake account service's community routes: the public alias dictionary, the owner's alias
// requests, the profile nickname and the unread count, each of which a test can make fail.
#include "support/FakeAccountService.h"

#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <cctype>

namespace testing_support {

using core::json::Value;

// Keeps the community state behind community_ and serves it through handlers that take mutex_ and
// run inside guarded, which lets a scripted fault replace or delay the answer. The state is
// created on first need by serveCommunity, serveUnread or one of the setters that do so;
// serveAliasRequests and serveProfiles do not create it, yet their handlers read it, so one of
// those calls must come first. Routes under /v1/me find the account through bearer and keep data
// by account id. Request bodies are read leniently: what cannot be read falls back to a default,
// and the handler then decides whether that is acceptable.
struct FakeAccountService::Community {
    struct Profile {
        std::string nickname;
        // Goes up by one with each nickname change, from the client or from setNickname. An edit
        // must name the current value.
        std::int64_t revision = 0;
    };
    struct Request {
        std::string id;
        std::string owner;
        // The client's request_key. Together with owner it identifies a repeated submission.
        std::string key;
        std::int32_t song = 0;
        std::string songName;
        std::string alias;
        std::string reason;
        // The owner can move a pending request to "withdrawn"; reviewAliasRequest can set any
        // text.
        std::string state = "pending";
        // Left empty, this and note are sent as null.
        std::string accepted;
        std::string note;
    };

    AliasDictionary dictionary;
    std::map<std::string, Profile> profiles;
    // Counts by account id, held as text that goes into the JSON reply unquoted, so a test can
    // send something other than a number.
    std::map<std::string, std::string> unread;
    // Oldest first.
    std::vector<Request> requests;
    std::size_t requestPage = 20;
    // Number of the last request created, from which its id is built.
    std::size_t serial = 0;
    // Keyed by method and the exact request path. For a withdrawal that is the full path with the
    // request's id in it, not the registered prefix.
    std::map<std::pair<std::string, std::string>, Fault> faults;
};

namespace {

const Reply kSignedOut = jsonReply(401, R"({"detail":"请重新登录"})");

// Malformed JSON and a body that is not an object both become an empty object, so handlers can
// look up members without checking and see them as absent.
Value bodyOf(const RecordedRequest& request)
{
    try {
        Value body = core::json::parse(request.body);
        return body.isObject() ? body : Value::object();
    } catch (const core::json::JsonError&) {
        return Value::object();
    }
}

// A missing member, one without primitive content and an empty string all give an empty text, so
// callers cannot tell them apart.
std::string textOf(const Value& body, std::string_view name)
{
    const Value* member = body.find(name);
    const auto text = member != nullptr ? core::json::primitiveContent(*member) : std::nullopt;
    return text ? std::string(*text) : std::string();
}

// The fallback covers an absent member as well as text that is not an integer. Callers pass -1
// where 0 would be a meaningful value.
std::int64_t numberOf(const Value& body, std::string_view name, std::int64_t fallback = 0)
{
    return core::json::parseInteger(textOf(body, name)).value_or(fallback);
}

// The auto parameter lets this free function take the nested Request type without naming it. Owner
// and key are left out, so clients do not see them in the reply.
Value requestJson(const auto& request)
{
    Value record = Value::object();
    record.set("id", Value::string(request.id));
    record.set("song", Value::number(request.song));
    record.set("song_name", Value::string(request.songName));
    record.set("alias", Value::string(request.alias));
    record.set("reason", Value::string(request.reason));
    record.set("state", Value::string(request.state));
    record.set("accepted_alias", request.accepted.empty() ? Value::null() : Value::string(request.accepted));
    record.set("review_note", request.note.empty() ? Value::null() : Value::string(request.note));
    return record;
}

// "a%2Db" becomes "a-b". A percent sign without two hex digits after it is copied as it is, so
// "50%" stays unchanged, and so does a plus sign.
std::string communityDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The length test comes first so that both digits exist. isxdigit needs the cast, because
        // a negative char is outside the range it is defined for.
        if (text[at] == '%' && at + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[at + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[at + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            out += text[at];
        }
    }
    return out;
}

} // namespace

// Replaces the fault set earlier for this route, or removes it when given nullopt. It can be
// called before the routes are served, since it creates the state itself.
void FakeAccountService::setFault(std::string method, std::string path, std::optional<Fault> fault)
{
    std::lock_guard hold(mutex_);
    if (community_ == nullptr) {
        community_ = std::make_shared<Community>();
    }
    const auto route = std::make_pair(std::move(method), std::move(path));
    if (fault) {
        community_->faults[route] = *fault;
    } else {
        community_->faults.erase(route);
    }
}

// The caller must hold mutex_. A failing fault returns before usual runs, so the request changes
// nothing. With a fault that only stalls, usual runs at once and its reply is delayed, so the
// change is made before the client hears of it.
Reply FakeAccountService::guarded(const RecordedRequest& request, const std::function<Reply()>& usual) const
{
    if (std::optional<Reply> failed = faultOf(request)) {
        return *failed;
    }
    Reply reply = usual();
    if (community_ == nullptr) {
        return reply;
    }
    // A stall with no failing status delays the route's usual answer.
    const auto found = community_->faults.find({ request.method, request.path });
    return found != community_->faults.end() ? reply.afterDelay(found->second.stall) : reply;
}

// oversized wins over status, and in that case retryAfter is not applied. Status 0 means the route
// does not fail, and guarded then applies the stall to the usual answer.
std::optional<Reply> FakeAccountService::faultOf(const RecordedRequest& request) const
{
    if (community_ == nullptr) {
        return std::nullopt;
    }
    const auto found = community_->faults.find({ request.method, request.path });
    if (found == community_->faults.end()) {
        return std::nullopt;
    }
    const Fault& fault = found->second;
    if (fault.oversized) {
        return generatedReply(*fault.oversized).afterDelay(fault.stall);
    }
    if (fault.status == 0) {
        return std::nullopt;
    }
    Reply failed = jsonReply(fault.status, R"({"detail":"服务暂时不可用"})").afterDelay(fault.stall);
    // Added only to a failing status; a fault that merely stalls ignores it.
    if (fault.retryAfter) {
        failed = failed.withHeader("Retry-After", std::to_string(*fault.retryAfter));
    }
    return failed;
}

void FakeAccountService::serveCommunity()
{
    serveCommunity(AliasDictionary {});
}

// Calling it again replaces the dictionary but keeps profiles, requests, counts and faults. The
// state is created before the routes are registered, because their handlers use community_ without
// checking it.
void FakeAccountService::serveCommunity(AliasDictionary dictionary)
{
    {
        std::lock_guard hold(mutex_);
        if (community_ == nullptr) {
            community_ = std::make_shared<Community>();
        }
        community_->dictionary = std::move(dictionary);
    }
    // Asks for no bearer, so a signed-out client can read the dictionary too.
    server_.on("POST", "/v1/djmax/aliases/query", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        return guarded(request, [&] {
            const AliasDictionary& served = community_->dictionary;
            // A negative offset is raised to 0 before the cast, which would otherwise turn it into
            // a huge unsigned value.
            const auto offset
                = static_cast<std::size_t>(std::max<std::int64_t>(numberOf(bodyOf(request), "offset"), 0));
            Value items = Value::array();
            // With 5 items and pages of 2, offset 2 gives the items at 2 and 3 and next 4. Offset
            // 4 gives the last one and next null, since 6 is past the end. An offset beyond the
            // list gives an empty page.
            for (std::size_t at = offset; at < served.items.size() && at < offset + served.pageSize; ++at) {
                Value item = Value::object();
                item.set("song", Value::number(served.items[at].first));
                item.set("alias", Value::string(served.items[at].second));
                items.append(std::move(item));
            }
            Value page = Value::object();
            page.set("schema", Value::number(1));
            page.set("revision", Value::number(served.revision));
            page.set("items", std::move(items));
            page.set("instructions", Value::string(served.instructions));
            // Held as JSON text and parsed here, so the test decides the type of this member as
            // well as its value.
            page.set("paused", core::json::parse(served.paused));
            page.set("next",
                offset + served.pageSize < served.items.size()
                    ? Value::number(static_cast<std::int64_t>(offset + served.pageSize))
                    : Value::null());
            return jsonReply(200, page.toText());
        });
    });
    serveUnread();
    serveAliasRequests();
    serveProfiles();
}

// Can be served without the other community routes, which is why it creates the state itself.
void FakeAccountService::serveUnread()
{
    {
        std::lock_guard hold(mutex_);
        if (community_ == nullptr) {
            community_ = std::make_shared<Community>();
        }
    }
    server_.on("GET", "/v1/me/inbox/unread", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        return guarded(request, [&] {
            const Account* account = bearer(request);
            if (account == nullptr) {
                return kSignedOut;
            }
            // A served inbox counts its own messages; the scripted count stands in for one.
            if (const std::optional<std::int64_t> counted = inboxUnread()) {
                return jsonReply(200, R"({"count":)" + std::to_string(*counted) + "}");
            }
            // An account without a scripted count gets 0. find is used so that asking does not add
            // an entry.
            const auto count = community_->unread.find(account->id);
            return jsonReply(
                200, R"({"count":)" + (count != community_->unread.end() ? count->second : std::string("0")) + "}");
        });
    });
}

// Needs community_ to exist already. The three routes share one list, so a request created by one
// is at once visible to the others.
void FakeAccountService::serveAliasRequests()
{
    server_.on("POST", "/v1/me/alias-requests/query", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        return guarded(request, [&] {
            const Account* account = bearer(request);
            if (account == nullptr) {
                return kSignedOut;
            }
            const Value body = bodyOf(request);
            // A request created without a song is stored under 0. Falling back to -1 here keeps a
            // query without a song from matching those.
            const std::int64_t song = numberOf(body, "song", -1);
            const auto offset = static_cast<std::size_t>(std::max<std::int64_t>(numberOf(body, "offset"), 0));
            std::vector<const Community::Request*> matching;
            // Walks backwards so that the newest request comes first. The pointers stay valid
            // because the lock is held and nothing is appended while they are in use.
            for (auto it = community_->requests.rbegin(); it != community_->requests.rend(); ++it) {
                if (it->owner == account->id && it->song == song) {
                    matching.push_back(&*it);
                }
            }
            Value items = Value::array();
            for (std::size_t at = offset; at < matching.size() && at < offset + community_->requestPage; ++at) {
                items.append(requestJson(*matching[at]));
            }
            Value page = Value::object();
            page.set("items", std::move(items));
            // Offsets count matching requests from the newest, so a request created between two
            // pages moves the older ones along by one.
            page.set("next",
                offset + community_->requestPage < matching.size()
                    ? Value::number(static_cast<std::int64_t>(offset + community_->requestPage))
                    : Value::null());
            return jsonReply(200, page.toText());
        });
    });
    server_.on("POST", "/v1/me/alias-requests", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        return guarded(request, [&] {
            const Account* account = bearer(request);
            if (account == nullptr) {
                return kSignedOut;
            }
            const Value body = bodyOf(request);
            const std::string key = textOf(body, "request_key");
            // Comes before validation and before the insert, so sending the same key again returns
            // the stored request with 200 in its current state, even if the other fields differ.
            // Another account may use the same key. An empty key is refused below and so is not
            // found here.
            for (const Community::Request& stored : community_->requests) {
                if (stored.owner == account->id && stored.key == key) {
                    return jsonReply(200, requestJson(stored).toText());
                }
            }
            Community::Request created;
            created.alias = textOf(body, "alias");
            // The limit counts UTF-16 units, and a character outside the basic plane takes two: 30
            // such characters fit, 31 do not.
            if (key.empty() || core::text::isBlank(created.alias) || core::text::utf16Length(created.alias) > 60) {
                return jsonReply(422, R"({"detail":"别名无效"})");
            }
            // Raised only once the request is accepted, so refused ones leave no gap. Serial 7 is
            // padded to twelve digits, 000000000007, which gives ids the shape of a UUID and keeps
            // them predictable for tests.
            const std::string serial = std::to_string(++community_->serial);
            created.id = "a1a50000-0000-4000-8000-" + std::string(12 - serial.size(), '0') + serial;
            created.owner = account->id;
            created.key = key;
            created.song = static_cast<std::int32_t>(numberOf(body, "song"));
            created.songName = textOf(body, "song_name");
            created.reason = textOf(body, "reason");
            community_->requests.push_back(created);
            return jsonReply(201, requestJson(created).toText());
        });
    });
    server_.onPrefix("POST", "/v1/me/alias-requests/", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        return guarded(request, [&] {
            const Account* account = bearer(request);
            if (account == nullptr) {
                return kSignedOut;
            }
            constexpr std::string_view prefix = "/v1/me/alias-requests/";
            constexpr std::string_view suffix = "/withdraw";
            const std::string_view path = request.path;
            // The prefix and suffix can share a slash: "/v1/me/alias-requests/withdraw" has 30
            // characters and passes ends_with, though the two together need 31. Without the size
            // test the length computed below would wrap around.
            if (!path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size()) {
                return jsonReply(404, R"({"detail":"未找到"})");
            }
            const std::string id
                = communityDecoded(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
            // Another account's request is treated like an unknown id and gets the same 404.
            for (Community::Request& stored : community_->requests) {
                if (stored.owner == account->id && stored.id == id) {
                    // A second withdrawal, or one after the state was set by a review, gets a 409
                    // and leaves the request as it is.
                    if (stored.state != "pending") {
                        return jsonReply(409, R"({"detail":"只能撤回待审核的申请"})");
                    }
                    stored.state = "withdrawn";
                    return jsonReply(200, requestJson(stored).toText());
                }
            }
            return jsonReply(404, R"({"detail":"申请不存在"})");
        });
    });
}

// Needs community_ to exist already. The handlers capture profileJson by copy, because they run
// after this function has returned.
void FakeAccountService::serveProfiles()
{
    const auto profileJson = [](const Community::Profile& profile) {
        Value reply = Value::object();
        reply.set("nickname", Value::string(profile.nickname));
        reply.set("revision", Value::number(profile.revision));
        return reply.toText();
    };
    server_.on("GET", "/v1/me/profile", [this, profileJson](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        return guarded(request, [&] {
            const Account* account = bearer(request);
            // The subscript creates an empty profile at revision 0 for an account seen for the
            // first time, so its first edit must expect 0.
            return account == nullptr ? kSignedOut : jsonReply(200, profileJson(community_->profiles[account->id]));
        });
    });
    server_.on("PATCH", "/v1/me/profile/nickname", [this, profileJson](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        return guarded(request, [&] {
            const Account* account = bearer(request);
            if (account == nullptr) {
                return kSignedOut;
            }
            const Value body = bodyOf(request);
            Community::Profile& profile = community_->profiles[account->id];
            // Revisions start at 0 and only go up, so the fallback -1 matches none and an edit
            // without expected_revision gets a 409. This test precedes the length test: a stale
            // edit with an overlong name is a 409, not a 422.
            if (numberOf(body, "expected_revision", -1) != profile.revision) {
                return jsonReply(409, R"({"detail":"昵称已在别处修改"})");
            }
            const std::string nickname = textOf(body, "nickname");
            // Measured in UTF-16 units like the alias. An empty nickname is accepted and clears
            // the name.
            if (core::text::utf16Length(nickname) > 40) {
                return jsonReply(422, R"({"detail":"昵称过长"})");
            }
            profile.nickname = nickname;
            ++profile.revision;
            return jsonReply(200, profileJson(profile));
        });
    });
}

// Changes the content without registering routes. A client part way through the pages gets the new
// dictionary at its next offset, so its revision should be set to differ if the client is to
// notice.
void FakeAccountService::setAliasDictionary(AliasDictionary dictionary)
{
    std::lock_guard hold(mutex_);
    if (community_ == nullptr) {
        community_ = std::make_shared<Community>();
    }
    community_->dictionary = std::move(dictionary);
}

// Stands for an edit made elsewhere: the revision goes up, so a client holding the old one gets a
// 409 on its next save.
void FakeAccountService::setNickname(const std::string& accountId, std::string nickname)
{
    std::lock_guard hold(mutex_);
    if (community_ == nullptr) {
        community_ = std::make_shared<Community>();
    }
    Community::Profile& profile = community_->profiles[accountId];
    profile.nickname = std::move(nickname);
    ++profile.revision;
}

// Looks the account up with find, so asking does not create a profile. An unknown account gives an
// empty name and revision 0, the same as one that has not been edited.
std::pair<std::string, std::int64_t> FakeAccountService::profileOf(const std::string& accountId) const
{
    std::lock_guard hold(mutex_);
    if (community_ == nullptr) {
        return { {}, 0 };
    }
    const auto found = community_->profiles.find(accountId);
    return found != community_->profiles.end() ? std::make_pair(found->second.nickname, found->second.revision)
                                               : std::make_pair(std::string(), std::int64_t { 0 });
}

// The text is sent as given, so the test must pass a valid number when it wants a valid reply. It
// has no effect while inboxUnread supplies a count.
void FakeAccountService::setUnread(const std::string& accountId, std::string countLiteral)
{
    std::lock_guard hold(mutex_);
    if (community_ == nullptr) {
        community_ = std::make_shared<Community>();
    }
    community_->unread[accountId] = std::move(countLiteral);
}

// Needs community_ to exist already. It does not look at the current state, so it can also
// overwrite a withdrawn request, and an unknown id changes nothing. Empty accepted and note texts
// reach the client as null.
void FakeAccountService::reviewAliasRequest(
    const std::string& id, std::string state, std::string accepted, std::string note)
{
    std::lock_guard hold(mutex_);
    for (Community::Request& stored : community_->requests) {
        if (stored.id == id) {
            stored.state = state;
            stored.accepted = accepted;
            stored.note = note;
        }
    }
}

// Gives the same JSON as the query route, newest first, but for all songs and without paging.
std::vector<std::string> FakeAccountService::aliasRequestsOf(const std::string& accountId) const
{
    std::lock_guard hold(mutex_);
    std::vector<std::string> found;
    if (community_ == nullptr) {
        return found;
    }
    for (auto it = community_->requests.rbegin(); it != community_->requests.rend(); ++it) {
        if (it->owner == accountId) {
            found.push_back(requestJson(*it).toText());
        }
    }
    return found;
}

void FakeAccountService::setAliasRequestPage(std::size_t size)
{
    std::lock_guard hold(mutex_);
    if (community_ == nullptr) {
        community_ = std::make_shared<Community>();
    }
    // With a page size of 0 the query would return no items and a next equal to the offset it was
    // given, so a client following next would not get any further.
    community_->requestPage = std::max<std::size_t>(size, 1);
}

} // namespace testing_support
