// The fake account service's cloud backups: a QQ record under revisions and, per player, an index of
// stored objects that uploads add to.
#include "support/FakeAccountService.h"
#include "support/FakeJson.h"

#include "core/Base64.h"
#include "core/CompressionFailure.h"
#include "core/Digest.h"
#include "core/Inflater.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <algorithm>
#include <charconv>

namespace testing_support {

namespace {

// Routes requests for the QQ record and the stored backup objects through backupRequest, which
// checks the bearer, gives the test's hook first say and then takes mutex_ for the rest of the
// request. The helpers it hands over to take no lock of their own and rely on that one. An upload
// gathers decoded parts in uploads_ under player and hash; the commit joins, verifies and unpacks
// them, then appends the object to backups_.players and raises backups_.revision. serveBackups
// must come first, since it sets this state and registers the routes.
constexpr std::string_view kPlayers = "/v1/me/game-backups/djmax/";
// Raw bytes in one part, counted before base64. The part count, the slices served and the offsets
// checked at commit all depend on it.
constexpr std::size_t kPart = 8192;

const Reply kBackupUnauthorised = jsonReply(401, R"({"detail":"请重新登录"})");
const Reply kBadRequest = jsonReply(400, R"({"detail":"请求无效"})");

// Accepts a number only if it fills the whole text: "12x", "+5", "-1", an empty text and a value
// too large for 64 bits all give nullopt. Leading zeros pass, so "007" is 7.
std::optional<std::int64_t> nonNegative(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "7/objects/ab/parts/0" gives five segments. A trailing slash adds none, but a doubled slash
// gives an empty one in the middle. The views point into the caller's text, which must outlive
// them.
std::vector<std::string_view> segments(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return parts;
}

// Gives nullopt when the value is not an object, the member is absent or primitiveContent finds no
// primitive in it. The text is copied, so it stays valid after the parsed document is gone.
std::optional<std::string> primitiveMember(const core::json::Value& object, std::string_view name)
{
    const core::json::Value* value = object.isObject() ? object.find(name) : nullptr;
    const auto text = value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Rounds up: 8192 bytes make 1 part, 8193 make 2, and an empty object has 0.
std::size_t partsOf(std::size_t bytes)
{
    return (bytes + kPart - 1) / kPart;
}

// Five to eleven ASCII digits without a leading zero. The size test comes first because front()
// needs a non-empty text.
bool isQq(std::string_view text)
{
    return text.size() >= 5 && text.size() <= 11 && text.front() != '0'
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Can be called again to start over: the scripted state is replaced, and half-finished uploads and
// the summary count are dropped with it. The handlers capture this, so the service must outlive
// any request they serve.
void FakeAccountService::serveBackups(CloudBackups backups)
{
    {
        std::lock_guard hold(mutex_);
        backups_ = std::move(backups);
        summaries_ = 0;
        uploads_.clear();
    }
    const auto handler = [this](const RecordedRequest& request) { return backupRequest(request); };
    server_.on("GET", "/v1/me/game-backups", handler);
    server_.on("PUT", "/v1/me/game-backups/qq", handler);
    for (const char* method : { "GET", "PUT", "POST" }) {
        server_.onPrefix(method, std::string(kPlayers), handler);
    }
}

// Acts like a save from another device: the revision goes up, so a client that still sends the
// previous expected_revision gets a 409.
void FakeAccountService::setCloudQq(std::string qq)
{
    std::lock_guard hold(mutex_);
    backups_.qq = std::move(qq);
    ++backups_.qqRevision;
}

std::pair<std::string, std::int64_t> FakeAccountService::cloudQq() const
{
    std::lock_guard hold(mutex_);
    return { backups_.qq, backups_.qqRevision };
}

// Returns a copy, so the test can inspect it without the lock while uploads go on. A player with
// no entry gives an empty list.
std::vector<FakeAccountService::CloudObject> FakeAccountService::cloudObjects(std::int64_t player) const
{
    std::lock_guard hold(mutex_);
    for (const auto& [owner, objects] : backups_.players) {
        if (owner == player) {
            return objects;
        }
    }
    return {};
}

std::int64_t FakeAccountService::cloudRevision() const
{
    std::lock_guard hold(mutex_);
    return backups_.revision;
}

Reply FakeAccountService::backupRequest(const RecordedRequest& request)
{
    std::function<std::optional<Reply>(const RecordedRequest&)> intercept;
    {
        std::lock_guard hold(mutex_);
        if (bearer(request) == nullptr) {
            return kBackupUnauthorised;
        }
        // Copied under the lock, because serveBackups may replace backups_ while the hook is
        // running.
        intercept = backups_.intercept;
    }
    // Outside the lock: the test's hook may wait for it.
    if (intercept) {
        // A hook that returns nullopt lets the request go on to the usual answer, so it can also
        // just observe or delay. State it changes meanwhile is seen below, where the lock is taken
        // again.
        if (std::optional<Reply> answer = intercept(request)) {
            return *answer;
        }
    }
    std::lock_guard hold(mutex_);
    if (request.path == "/v1/me/game-backups") {
        ++summaries_;
        // With changeAfter at 2, the first two summaries report revision and the third onwards
        // report laterRevision. Only the reported number differs; the stored revision and the
        // player list stay as they are.
        const bool changed = backups_.changeAfter && summaries_ > *backups_.changeAfter;
        std::string players;
        for (const auto& [player, objects] : backups_.players) {
            if (!players.empty()) {
                players += ',';
            }
            players += std::to_string(player);
        }
        return jsonReply(200,
            R"({"revision":)" + std::to_string(changed ? backups_.laterRevision : backups_.revision) + R"(,"qq":)"
                + jsonQuoted(backups_.qq) + R"(,"qq_revision":)" + std::to_string(backups_.qqRevision)
                + R"(,"players":[)" + players + "]}");
    }
    if (request.path == "/v1/me/game-backups/qq") {
        return saveBackupQq(request);
    }
    // The summary and QQ paths have been answered above, so what remains was registered under
    // kPlayers and is at least that long. substr would throw on a shorter path.
    const std::vector<std::string_view> path = segments(std::string_view(request.path).substr(kPlayers.size()));
    const std::optional<std::int64_t> player = path.empty() ? std::nullopt : nonNegative(path[0]);
    if (!player || *player < 1) {
        return reply(404);
    }
    // The path is player/index/number/cursor. The number in path[2] must parse but is not compared
    // with the current revision, so a stale one still gets a page.
    if (request.method == "GET" && path.size() == 4 && path[1] == "index") {
        const std::optional<std::int64_t> cursor = nonNegative(path[3]);
        return cursor && nonNegative(path[2]) ? backupIndex(*player, *cursor) : reply(404);
    }
    if (path.size() == 5 && path[1] == "objects" && path[3] == "parts") {
        const std::optional<std::int64_t> part = nonNegative(path[4]);
        if (!part) {
            return reply(404);
        }
        const auto index = static_cast<std::size_t>(*part);
        const std::string sha(path[2]);
        if (request.method == "GET") {
            return backupPart(*player, sha, index);
        }
        if (request.method == "PUT") {
            return backupUpload(*player, sha, index, request);
        }
    }
    if (request.method == "POST" && path.size() == 4 && path[1] == "objects" && path[3] == "commit") {
        return backupCommit(*player, std::string(path[2]));
    }
    return reply(404);
}

// Works as compare-and-swap on qqRevision. An empty qq is valid and clears the record, while a
// missing one is a bad request.
Reply FakeAccountService::saveBackupQq(const RecordedRequest& request)
{
    core::json::Value body;
    try {
        body = core::json::parse(request.body);
    } catch (const core::json::JsonError&) {
        return kBadRequest;
    }
    const std::optional<std::string> qq = primitiveMember(body, "qq");
    // A missing revision becomes an empty text, which nonNegative rejects, so it ends in a 400 and
    // not in a save against revision 0.
    const std::optional<std::int64_t> expected = nonNegative(primitiveMember(body, "expected_revision").value_or(""));
    if (!qq || !expected || (!qq->empty() && !isQq(*qq))) {
        return kBadRequest;
    }
    // If the record is at revision 4 and the client expects 3, nothing is written. After a save
    // the client must use the revision from the reply for its next one.
    if (*expected != backups_.qqRevision) {
        return jsonReply(409, R"({"detail":"云端QQ已在其他设备更新，请重新同步"})");
    }
    backups_.qq = *qq;
    ++backups_.qqRevision;
    // The log callback runs while mutex_ is held, unlike the intercept hook.
    if (backups_.log) {
        backups_.log("backup: QQ " + (qq->empty() ? std::string("cleared") : *qq) + " saved at revision "
            + std::to_string(backups_.qqRevision));
    }
    return jsonReply(
        200, R"({"qq":)" + jsonQuoted(backups_.qq) + R"(,"qq_revision":)" + std::to_string(backups_.qqRevision) + "}");
}

// indexRevision overrides the reported revision on all pages, and laterPagesRevision overrides it
// again once the cursor is past 0. A test can thus make the revision change between two pages of
// one listing.
Reply FakeAccountService::backupIndex(std::int64_t player, std::int64_t cursor) const
{
    std::int64_t revision = backups_.indexRevision.value_or(backups_.revision);
    if (cursor > 0 && backups_.laterPagesRevision) {
        revision = *backups_.laterPagesRevision;
    }
    std::vector<CloudObject> objects;
    for (const auto& [owner, stored] : backups_.players) {
        if (owner == player) {
            objects = stored;
        }
    }
    // Entry ids are positions in the index, from 1.
    const std::size_t pageSize = std::max<std::size_t>(backups_.pageSize, 1);
    // The cursor is the number of entries already read. With 5 objects and pages of 2, cursor 2
    // gives ids 3 and 4 with next 4, and cursor 4 gives id 5 with next 0. A cursor beyond the end
    // is cut to the size and gives an empty page.
    const std::size_t from = static_cast<std::size_t>(std::min<std::int64_t>(cursor, std::int64_t(objects.size())));
    const std::size_t end = std::min(from + pageSize, objects.size());
    std::string items;
    for (std::size_t i = from; i < end; ++i) {
        const CloudObject& object = objects[i];
        // Hash, size and part count come from bytes even when servedBytes is set, so the index
        // keeps describing the real object.
        items += std::string(items.empty() ? "" : ",") + R"({"id":)" + std::to_string(i + 1) + R"(,"sha":)"
            + jsonQuoted(core::sha256Hex(object.bytes)) + R"(,"bytes":)" + std::to_string(object.bytes.size())
            + R"(,"parts":)" + std::to_string(partsOf(object.bytes.size())) + R"(,"kind":)" + jsonQuoted(object.kind)
            + R"(,"button":)" + std::to_string(object.button) + R"(,"queried_at":)" + std::to_string(object.queriedAt)
            + "}";
    }
    // 0 marks the last page. It cannot be mistaken for a cursor, since a page that has a successor
    // ends past 0.
    const std::size_t next = end < objects.size() ? end : 0;
    return jsonReply(200,
        R"({"revision":)" + std::to_string(revision) + R"(,"items":[)" + items + R"(],"next":)" + std::to_string(next)
            + "}");
}

Reply FakeAccountService::backupPart(std::int64_t player, const std::string& sha, std::size_t part) const
{
    for (const auto& [owner, objects] : backups_.players) {
        if (owner != player) {
            continue;
        }
        for (const CloudObject& object : objects) {
            if (core::sha256Hex(object.bytes) != sha) {
                continue;
            }
            // value_or returns a temporary, which this reference keeps alive to the end of the
            // block. The size and part count below still come from bytes, so servedBytes can
            // disagree with what the reply announces.
            const std::vector<std::uint8_t>& served = object.servedBytes.value_or(object.bytes);
            const std::size_t parts = partsOf(object.bytes.size());
            if (part >= parts) {
                return reply(404);
            }
            // A 10000-byte object has 2 parts, and part 1 covers 1808 bytes from 8192. If
            // servedBytes holds just 5000, the start is cut to 5000 and part 1 is empty, where
            // subspan would otherwise run past the end.
            const std::size_t from = std::min(part * kPart, served.size());
            const std::size_t length = std::min(kPart, served.size() - from);
            // firstPartData goes out as it stands, without encoding, so a test can send text that
            // is not base64.
            const std::string data = part == 0 && object.firstPartData
                ? *object.firstPartData
                : core::base64Encode(core::ByteView(served).subspan(from, length));
            return jsonReply(200,
                R"({"bytes":)" + std::to_string(object.bytes.size()) + R"(,"parts":)" + std::to_string(parts)
                    + R"(,"data":)" + jsonQuoted(data) + "}");
        }
    }
    return reply(404);
}

Reply FakeAccountService::backupUpload(
    std::int64_t player, const std::string& sha, std::size_t part, const RecordedRequest& request)
{
    core::json::Value body;
    try {
        body = core::json::parse(request.body);
    } catch (const core::json::JsonError&) {
        return kBadRequest;
    }
    // The fallback "?" lies outside the base64 alphabet, so a missing data member is refused like
    // data that does not decode.
    const std::optional<core::Bytes> data = core::base64Decode(primitiveMember(body, "data").value_or("?"));
    // parts and bytes need only be present; their values are not compared with anything. The
    // commit relies on part offsets and the hash.
    if (!data || !primitiveMember(body, "parts") || !primitiveMember(body, "bytes")) {
        return kBadRequest;
    }
    // Reports the object as complete without keeping the part, so a commit sent afterwards finds
    // only parts stored earlier.
    if (backups_.completeUploads) {
        return jsonReply(200, R"({"complete":true})");
    }
    // Sending a part again replaces the earlier copy.
    uploads_[{ player, sha }][part] = *data;
    return jsonReply(200, "{}");
}

Reply FakeAccountService::backupCommit(std::int64_t player, const std::string& sha)
{
    const auto upload = uploads_.find({ player, sha });
    if (upload == uploads_.end()) {
        return kBadRequest;
    }
    std::vector<std::uint8_t> bytes;
    for (const auto& [index, part] : upload->second) {
        // Each later part must start at its index times 8192. Parts 0 and 2 without 1 fail because
        // 8192 is not 16384, and a short part before the last fails the same way. The upload is
        // kept on this path, so the client can send what is missing and commit again.
        if (index != 0 && bytes.size() != index * kPart) {
            return kBadRequest;
        }
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    // From here on the parts are gone even if the commit is refused, so a wrong hash or an
    // unreadable document means uploading them again.
    uploads_.erase(upload);
    if (core::sha256Hex(bytes) != sha) {
        return kBadRequest;
    }
    // The service indexes an object by the document inside it.
    CloudObject object { bytes };
    try {
        const core::Bytes json = core::decompressBytes(bytes, core::CompressionFormat::Gzip, 4'194'304);
        const core::json::Value document = core::json::parse(core::textOf(json));
        // Members that are missing or do not parse become an empty kind or 0 and are still stored.
        // Only a failure to decompress or parse refuses the commit.
        object.kind = primitiveMember(document, "kind").value_or("");
        object.button
            = static_cast<std::int32_t>(nonNegative(primitiveMember(document, "button").value_or("")).value_or(0));
        object.queriedAt = nonNegative(primitiveMember(document, "queriedAt").value_or("")).value_or(0);
    } catch (const std::exception&) {
        return kBadRequest;
    }
    auto owner = std::find_if(backups_.players.begin(), backups_.players.end(),
        [player](const auto& entry) { return entry.first == player; });
    if (owner == backups_.players.end()) {
        // New players go at the end, so the summary lists them after the existing ones. insert
        // returns the new entry, which the code below uses.
        owner = backups_.players.insert(backups_.players.end(), { player, {} });
    }
    // Committing content the player already has succeeds without a second entry or a new revision,
    // so repeating an upload has no further effect.
    const bool known = std::any_of(owner->second.begin(), owner->second.end(),
        [&sha](const CloudObject& stored) { return core::sha256Hex(stored.bytes) == sha; });
    if (!known) {
        // Appending keeps the earlier entries' ids valid, since an id is a position in this list.
        owner->second.push_back(object);
        ++backups_.revision;
        if (backups_.log) {
            backups_.log("backup: player " + std::to_string(player) + " stored " + object.kind + " of "
                + std::to_string(object.button) + "B queried at " + std::to_string(object.queriedAt) + " ("
                + std::to_string(bytes.size()) + " bytes)");
        }
    }
    return jsonReply(200, "{}");
}

} // namespace testing_support
