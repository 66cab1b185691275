// The fake account service's inbox: one change feed of site messages, spoken in protocol 2.
#include "support/FakeAccountService.h"

#include "core/json/JsonText.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/Utf16.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace testing_support {

namespace {

// Prefix of the routes for a single message. What follows it is the id, so "/v1/me/inbox/m7" asks
// for "m7".
constexpr std::string_view kMessages = "/v1/me/inbox/";

const Reply kInboxUnauthorised = jsonReply(401, R"({"detail":"请重新登录"})");
const Reply kInboxNotFound = jsonReply(404, R"({"detail":"消息不存在"})");

/// A JSON string; with `escape`, every unit past ASCII as "\uXXXX".
std::string quoted(std::string_view text, bool escape)
{
    std::string out;
    core::json::appendQuoted(out, text);
    if (!escape) {
        return out;
    }
    std::string escaped = "\"";
    // appendQuoted has already escaped quotes and control characters, so its outer quotes are
    // taken off and the ASCII bytes inside can be copied as they are.
    const std::string inner = out.substr(1, out.size() - 2);
    std::size_t at = 0;
    while (at < inner.size()) {
        const auto byte = static_cast<unsigned char>(inner[at]);
        if (byte < 0x80) {
            escaped += inner[at++];
            continue;
        }
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        for (const char16_t unit : core::text::toUtf16(std::string_view(inner).substr(at, length))) {
            // Room for the backslash, the u, four hex digits and the terminator, seven characters
            // in all.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(unit));
            escaped += hex;
        }
        at += length;
    }
    return escaped + "\"";
}

// Text of one member of a parsed object, or an empty string when the value is not an object or
// lacks the member.
std::string text(const core::json::Value& object, std::string_view name)
{
    const core::json::Value* value = object.isObject() ? object.find(name) : nullptr;
    const auto content = value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
    return content ? std::string(*content) : std::string();
}

// Reads a missing or unparsable number as 0. The callers build on that: without a protocol a query
// is refused, without a cursor a sync starts at the beginning, and without an upper it runs to the
// feed's end.
std::int64_t inboxNumber(const core::json::Value& object, std::string_view name)
{
    return core::json::parseWholeNumber(text(object, name)).value_or(0);
}

} // namespace

// The inbox state and the JSON made from it. A message is stamped with the next cursor value
// whenever it changes, and a sync returns the entries whose stamp lies past the client's cursor.
// Code that alters a held message must therefore call change(), or syncing clients will not hear
// of it. The methods take no lock themselves.
struct FakeAccountService::Inbox {
    struct Held {
        InboxMessage message;
        // Position of the latest change only. A message changed at 3 and again at 8 is reported
        // once, at 8, in its current form.
        std::int64_t change = 0;
    };

    InboxScript script;
    std::vector<Held> held;
    // The highest stamp handed out. Stamps start at 1, so syncing from 0 covers all entries.
    std::int64_t cursor = 0;
    // Fixed read time, so read_at has the same value in each run.
    std::int64_t now = 1'704'067'200;

    void change(Held& entry) { entry.change = ++cursor; }

    // Points into held, or is null for an unknown id. Adding to held may move the entries, so the
    // pointer must not be kept across a push_back.
    Held* find(std::string_view id)
    {
        const auto found
            = std::find_if(held.begin(), held.end(), [&](const Held& entry) { return entry.message.id == id; });
        return found != held.end() ? &*found : nullptr;
    }

    // Renders one message. Retracted and hidden messages keep their id, flags and revision but
    // lose body and song, which lets a client update its copy without receiving the content. The
    // song is inserted as it stands, so it must already be valid JSON. escapeText affects title
    // and body only.
    [[nodiscard]] std::string item(const InboxMessage& message, bool withBody = true) const
    {
        const bool gone = message.retracted || message.hidden;
        std::string out = "{\"id\":" + quoted(message.id, false) + ",\"kind\":" + quoted(message.kind, false)
            + ",\"title\":" + quoted(message.title, script.escapeText)
            + ",\"created\":" + std::to_string(message.created) + ",\"revision\":" + std::to_string(message.revision)
            + ",\"read_at\":" + (message.readAt ? std::to_string(*message.readAt) : std::string("null"))
            + ",\"retracted\":" + (message.retracted ? "true" : "false")
            + ",\"hidden\":" + (message.hidden ? "true" : "false");
        if (!gone && withBody) {
            out += ",\"body\":" + quoted(message.body, script.escapeText);
            if (message.song) {
                out += ",\"song\":" + *message.song;
            }
        }
        return out + "}";
    }

    // Counts unread messages that are neither hidden nor retracted; kinds other than "admin" go
    // under system. One unread admin message and two unread system ones, one of them retracted,
    // give admin 1 and system 1.
    [[nodiscard]] std::string counts() const
    {
        std::int64_t admin = 0;
        std::int64_t system = 0;
        for (const Held& entry : held) {
            const InboxMessage& message = entry.message;
            if (!message.readAt && !message.hidden && !message.retracted) {
                ++(message.kind == "admin" ? admin : system);
            }
        }
        return "{\"admin\":" + std::to_string(admin) + ",\"system\":" + std::to_string(system) + "}";
    }

    [[nodiscard]] std::string page(const std::vector<const InboxMessage*>& items) const
    {
        std::string out = "[";
        for (const InboxMessage* message : items) {
            // More than the opening bracket means an item is already there, so a comma is due.
            if (out.size() > 1) {
                out += ',';
            }
            out += item(*message);
        }
        return out + "]";
    }

    // Wraps the successful query answers, so they all bring the current epoch and unread counts.
    // The members come as JSON text without braces; when there are none, the comma is left out
    // too.
    [[nodiscard]] std::string envelope(std::string_view members) const
    {
        return "{\"protocol\":2,\"epoch\":" + quoted(script.epoch, false) + ",\"counts\":" + counts()
            + (members.empty() ? "" : ",") + std::string(members) + "}";
    }

    /// `kind`'s messages older than (created, id), newest first; all when `before` is none.
    [[nodiscard]] std::string older(
        const std::string& kind, std::optional<std::pair<std::int64_t, std::string>> before, bool withCursor) const
    {
        std::vector<const InboxMessage*> shown;
        for (const Held& entry : held) {
            const InboxMessage& message = entry.message;
            // The comparison is strict and the id breaks ties, so the marker's own message is not
            // repeated: before (100, "m5") comes (100, "m4") but not (100, "m5"). Retracted
            // messages stay in the list, hidden ones do not.
            if (message.kind == kind && !message.hidden
                && (!before || std::pair(message.created, message.id) < *before)) {
                shown.push_back(&message);
            }
        }
        std::sort(shown.begin(), shown.end(), [](const InboxMessage* a, const InboxMessage* b) {
            return std::pair(a->created, a->id) > std::pair(b->created, b->id);
        });
        // Must be worked out before the list is cut. With three matches and a page size of 2, two
        // are kept and the second becomes the marker for the next page.
        const bool remaining = shown.size() > script.pageSize;
        shown.resize(std::min(shown.size(), script.pageSize));
        std::string marker = "null";
        if (remaining && !shown.empty()) {
            marker = "{\"created\":" + std::to_string(shown.back()->created)
                + ",\"id\":" + quoted(shown.back()->id, false) + "}";
        }
        std::string members = "\"items\":" + page(shown) + ",\"before\":" + marker;
        // A bootstrap hands out the cursor from which the client begins to sync; a history page
        // goes back in time and leaves it out.
        if (withCursor) {
            members += ",\"cursor\":" + std::to_string(cursor);
        }
        return envelope(members);
    }

    /// The changes after `from` up to `upper` (0: the feed's end), a page at a time.
    [[nodiscard]] std::string changes(std::int64_t from, std::int64_t upper) const
    {
        // A client passes the returned upper back to keep the range fixed while it pages. With
        // five changes and a page size of 2 it gets 1 and 2, then 3 and 4, then 5; a message
        // changed meanwhile is stamped 6 and waits for the next sync.
        const std::int64_t end = upper > 0 ? upper : cursor;
        std::vector<const Held*> due;
        for (const Held& entry : held) {
            if (entry.change > from && entry.change <= end) {
                due.push_back(&entry);
            }
        }
        std::sort(due.begin(), due.end(), [](const Held* a, const Held* b) { return a->change < b->change; });
        const bool more = due.size() > script.pageSize;
        due.resize(std::min(due.size(), script.pageSize));
        std::vector<const InboxMessage*> items;
        for (const Held* entry : due) {
            items.push_back(&entry->message);
        }
        // With more to come, the cursor stops at the last entry sent. Otherwise it jumps to the
        // end of the range, even when nothing was due, so stamps replaced by later ones are passed
        // over.
        const std::int64_t reached = more ? due.back()->change : end;
        return envelope("\"items\":" + page(items) + ",\"cursor\":" + std::to_string(reached)
            + ",\"more\":" + (more ? "true" : "false") + ",\"upper\":" + std::to_string(end));
    }
};

// Sets up a new Inbox and its routes. The handlers hold it through a shared pointer, the same one
// inbox_ keeps, so messages posted later by a test show up in their answers.
void FakeAccountService::serveInbox(InboxScript script)
{
    std::shared_ptr<Inbox> inbox;
    {
        std::lock_guard hold(mutex_);
        inbox_ = std::make_shared<Inbox>();
        inbox_->script = std::move(script);
        // The script's messages are moved into held in order and stamped 1, 2, 3 and so on, as
        // though each had just arrived.
        for (InboxMessage& message : inbox_->script.messages) {
            inbox_->held.push_back({ std::move(message), 0 });
            inbox_->change(inbox_->held.back());
        }
        inbox_->script.messages.clear();
        inbox = inbox_;
    }
    serveUnread();
    // The script's own answer, asked outside the lock: it may stall.
    const auto intercepted = [inbox](const RecordedRequest& request) -> std::optional<Reply> {
        // Without an answer from the script the handler carries on as usual. The handlers ask
        // before checking the bearer, so a script can also replace the 401.
        return inbox->script.intercept ? inbox->script.intercept(request) : std::nullopt;
    };

    server_.on("POST", "/v1/me/inbox/query", [this, inbox, intercepted](const RecordedRequest& request) {
        if (std::optional<Reply> answer = intercepted(request)) {
            return *answer;
        }
        std::lock_guard hold(mutex_);
        if (bearer(request) == nullptr) {
            return kInboxUnauthorised;
        }
        core::json::Value query;
        try {
            query = core::json::parse(request.body);
        } catch (const std::exception&) {
            return jsonReply(400, R"({"detail":"请求无效"})");
        }
        if (inboxNumber(query, "protocol") != 2) {
            return jsonReply(400, R"({"detail":"协议版本不受支持"})");
        }
        const std::string op = text(query, "op");
        // The kind of message is sent under the name "state".
        const std::string kind = text(query, "state");
        // Comes before the epoch check because a client that is just starting has no epoch to send
        // yet.
        if (op == "bootstrap") {
            return jsonReply(200, inbox->older(kind, std::nullopt, true));
        }
        // A client from another epoch is told to reset, with the new epoch in the envelope. Its
        // operation is not carried out, so a read sent with an old epoch marks nothing.
        if (text(query, "epoch") != inbox->script.epoch) {
            return jsonReply(200, inbox->envelope("\"reset\":true"));
        }
        if (op == "history") {
            return jsonReply(200,
                inbox->older(kind, std::pair(inboxNumber(query, "before_created"), text(query, "before_id")), false));
        }
        if (op == "sync") {
            return jsonReply(200, inbox->changes(inboxNumber(query, "cursor"), inboxNumber(query, "upper")));
        }
        if (op == "read") {
            // The protocol check above has already turned away queries that are not objects, so
            // find can be called directly here.
            const core::json::Value* ids = query.find("ids");
            const std::span<const core::json::Value> listed
                = ids != nullptr && ids->isArray() ? ids->elements() : std::span<const core::json::Value>();
            for (const core::json::Value& id : listed) {
                if (Inbox::Held* entry = inbox->find(id.isString() ? id.asString() : std::string_view())) {
                    // A message already read keeps its first read time and gets no new stamp, so
                    // repeating the request adds nothing to the feed. Ids that are not held are
                    // passed over.
                    if (!entry->message.readAt) {
                        entry->message.readAt = inbox->now;
                        inbox->change(*entry);
                    }
                }
            }
            return jsonReply(200, inbox->envelope(""));
        }
        return jsonReply(400, R"({"detail":"请求无效"})");
    });
    server_.onPrefix("GET", std::string(kMessages), [this, inbox, intercepted](const RecordedRequest& request) {
        if (std::optional<Reply> answer = intercepted(request)) {
            return *answer;
        }
        std::lock_guard hold(mutex_);
        if (bearer(request) == nullptr) {
            return kInboxUnauthorised;
        }
        const Inbox::Held* entry = inbox->find(request.path.substr(kMessages.size()));
        // A hidden message looks as if it did not exist, while a retracted one is still returned,
        // without its body.
        return entry == nullptr || entry->message.hidden ? kInboxNotFound : jsonReply(200, inbox->item(entry->message));
    });
    server_.onPrefix("DELETE", std::string(kMessages), [this, inbox, intercepted](const RecordedRequest& request) {
        if (std::optional<Reply> answer = intercepted(request)) {
            return *answer;
        }
        std::lock_guard hold(mutex_);
        if (bearer(request) == nullptr) {
            return kInboxUnauthorised;
        }
        Inbox::Held* entry = inbox->find(request.path.substr(kMessages.size()));
        if (entry == nullptr || entry->message.hidden) {
            return kInboxNotFound;
        }
        // The entry is kept and only marked, with a new revision and stamp, so that the next sync
        // can tell other clients of the deletion. Deleting it again gives 404.
        entry->message.hidden = true;
        ++entry->message.revision;
        inbox->change(*entry);
        return jsonReply(200, "{}");
    });
    server_.on("POST", "/v1/me/inbox/read-all", [this, inbox, intercepted](const RecordedRequest& request) {
        if (std::optional<Reply> answer = intercepted(request)) {
            return *answer;
        }
        std::lock_guard hold(mutex_);
        if (bearer(request) == nullptr) {
            return kInboxUnauthorised;
        }
        // Each unread message gets its own stamp, hidden and retracted ones included, so a sync
        // can deliver them page by page.
        for (Inbox::Held& entry : inbox->held) {
            if (!entry.message.readAt) {
                entry.message.readAt = inbox->now;
                inbox->change(entry);
            }
        }
        return jsonReply(200, "{}");
    });
}

// Adds a message, or replaces the one with the same id, including its read time and flags. Either
// way it gets a new stamp and so reaches the next sync. serveInbox must have been called first.
void FakeAccountService::postInboxMessage(InboxMessage message)
{
    std::lock_guard hold(mutex_);
    if (Inbox::Held* entry = inbox_->find(message.id)) {
        entry->message = std::move(message);
        inbox_->change(*entry);
        return;
    }
    inbox_->held.push_back({ std::move(message), 0 });
    inbox_->change(inbox_->held.back());
}

// Gives no value until serveInbox has run. The sum is read back from counts(), so it follows the
// same rule for hidden and retracted messages as the replies do.
std::optional<std::int64_t> FakeAccountService::inboxUnread() const
{
    if (inbox_ == nullptr) {
        return std::nullopt;
    }
    const core::json::Value counts = core::json::parse(inbox_->counts());
    return inboxNumber(counts, "admin") + inboxNumber(counts, "system");
}

// Returns copies in arrival order, hidden and retracted messages included, so a test can check
// what the client's requests changed. Needs serveInbox first.
std::vector<FakeAccountService::InboxMessage> FakeAccountService::inboxMessages() const
{
    std::lock_guard hold(mutex_);
    std::vector<InboxMessage> messages;
    for (const Inbox::Held& entry : inbox_->held) {
        messages.push_back(entry.message);
    }
    return messages;
}

// Leaves the messages and the cursor alone; clients still sending the old epoch get a reset at
// their next query, unless it is a bootstrap.
void FakeAccountService::setInboxEpoch(std::string epoch)
{
    std::lock_guard hold(mutex_);
    inbox_->script.epoch = std::move(epoch);
}

} // namespace testing_support
