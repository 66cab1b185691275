#pragma once

#include "support/LoopbackServer.h"
#include "support/Reply.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class FakeOsuApi;

/// An account service of the test's own: a loopback HTTPS server (test CA) whose "/v1/" routes a
/// test scripts one by one through server(), or an account that signs in for real: addAccount()
/// makes the sign-in, profile, renewal, revocation, capability and activity routes answer as the
/// service does, issuing tokens that the test can expire.
class FakeAccountService {
public:
    /// A signed-in-able account. `credential` is what the client derives from the password.
    struct Account {
        std::string id;
        std::string email;
        std::string credential;
        /// The "capabilities" object of "/v1/me/access", as JSON text.
        std::string capabilities
            = R"({"game.djmax":true,"game.osu":true,"events.participate":true,)"
              R"("cloud.backup":true,"community.use":true,"community.post":true,"lobby.use":true})";
    };

    FakeAccountService();
    /// Stops the server first: a request still being answered uses the state below it.
    ~FakeAccountService();
    FakeAccountService(const FakeAccountService&) = delete;
    FakeAccountService& operator=(const FakeAccountService&) = delete;

    [[nodiscard]] LoopbackServer& server() { return server_; }
    /// "https://127.0.0.1:<port>", the service's origin.
    [[nodiscard]] std::string origin() const { return server_.baseUrl(); }

    /// Serves `account` on "/v1/auth/login", "/v1/me", "/v1/auth/refresh", "/v1/auth/logout",
    /// "/v1/me/access" and "/v1/activity". Wrong credentials, unknown or expired tokens get 401.
    void addAccount(Account account);
    /// The "capabilities" object `email`'s account answers from now on, as JSON text.
    void setCapabilities(std::string_view email, std::string capabilities);
    /// The "expires_in" of the tokens issued from now on (900 s by default).
    void setExpiresIn(std::int64_t seconds);
    /// Every access token issued so far is answered with 401 from now on.
    void expireAccessTokens();
    /// How many token pairs were issued (sign-ins and renewals).
    [[nodiscard]] std::size_t issued() const;

    /// Answers "/v1/app/bootstrap" with `json` (unless setFault() makes it fail) and each notice id
    /// of `notices` on "/v1/app/notices/<id>" and the first archive page with them.
    void publish(std::string bootstrapJson, const std::vector<std::pair<std::string, std::string>>& notices = {});
    /// The same, with a bootstrap made at each request, as a service whose clock runs answers.
    void publish(std::function<std::string()> bootstrapJson,
        const std::vector<std::pair<std::string, std::string>>& notices = {});

    /// One stored cloud backup object of a player.
    struct CloudObject {
        std::vector<std::uint8_t> bytes;
        std::string kind = "history";
        std::int32_t button = 4;
        std::int64_t queriedAt = 1;
        /// Sent as the "data" of its first part instead of the part's Base64.
        std::optional<std::string> firstPartData;
        /// Sent in place of `bytes` (the index still names the digest of `bytes`).
        std::optional<std::vector<std::uint8_t>> servedBytes;
    };
    /// The cloud backups that every signed-in account sees: the QQ record, and per player an index
    /// of objects that uploads add to. A PUT of the QQ number whose expected revision is not the
    /// current one is refused with 409; a committed upload gets the next entry id and moves the
    /// backup revision on.
    struct CloudBackups {
        std::int64_t revision = 1;
        std::string qq;
        std::int64_t qqRevision = 0;
        std::vector<std::pair<std::int64_t, std::vector<CloudObject>>> players;
        /// Index entries per page.
        std::size_t pageSize = 2;
        /// Summaries after this many report `laterRevision` instead (none: never).
        std::optional<std::size_t> changeAfter;
        std::int64_t laterRevision = 0;
        /// Index pages carry this revision instead of `revision`, when set.
        std::optional<std::int64_t> indexRevision;
        /// Index pages after the first carry this revision instead, when set.
        std::optional<std::int64_t> laterPagesRevision;
        /// Uploads are answered "complete": true after their first part, as by a service that
        /// holds the object already; nothing is stored.
        bool completeUploads = false;
        /// Asked first on every backup request; a reply it gives goes out instead (a 429, a stall,
        /// a dropped connection). Called on a server thread.
        std::function<std::optional<Reply>(const RecordedRequest&)> intercept;
        /// Told of each object stored and each QQ number saved, on a server thread.
        std::function<void(const std::string&)> log;
    };

    /// Serves `backups` on "/v1/me/game-backups": the summary, the QQ record, each player's index
    /// pages, object parts in both directions and commits.
    void serveBackups(CloudBackups backups);
    /// Another device saves `qq` as the cloud's number: its revision moves on.
    void setCloudQq(std::string qq);
    /// The cloud's QQ number and its revision now.
    [[nodiscard]] std::pair<std::string, std::int64_t> cloudQq() const;
    /// The objects stored for `player` now, in index order.
    [[nodiscard]] std::vector<CloudObject> cloudObjects(std::int64_t player) const;
    /// The backup revision of the summary now.
    [[nodiscard]] std::int64_t cloudRevision() const;

    /// The public song-alias dictionary as the service publishes it.
    struct AliasDictionary {
        std::int64_t revision = 1;
        /// (song, alias) in the service's order.
        std::vector<std::pair<std::int32_t, std::string>> items;
        std::string instructions;
        /// The "paused" member as JSON text ("false", "\"TRUE\"", "1").
        std::string paused = "false";
        /// Items per page; the service's own is 200.
        std::size_t pageSize = 200;
    };
    /// How one route fails from now on, before it would answer.
    struct Fault {
        int status = 503;
        /// The "Retry-After" seconds sent with it; none sends no header.
        std::optional<std::int32_t> retryAfter;
        /// Silence before the answer; with no status (0) the route then answers as usual.
        std::chrono::milliseconds stall { 0 };
        /// A 200 whose body has this many bytes instead, past any cap of the client.
        std::optional<std::uint64_t> oversized;
    };

    /// Serves the community routes: "/v1/djmax/aliases/query" with `dictionary`, to anyone (a
    /// bearer is neither needed nor looked at); and for the signed-in account the alias requests
    /// ("/v1/me/alias-requests/query" by song, "/v1/me/alias-requests", which stores one request
    /// per "request_key" and answers a repeat with the stored one, and ".../<id>/withdraw" of a
    /// pending one), "/v1/me/profile" with its revision and the PATCH of its nickname (409 when
    /// "expected_revision" is not the current one), and "/v1/me/inbox/unread".
    void serveCommunity();
    void serveCommunity(AliasDictionary dictionary);
    void setAliasDictionary(AliasDictionary dictionary);
    /// Another device renames `accountId`'s profile: its revision moves on.
    void setNickname(const std::string& accountId, std::string nickname);
    /// `accountId`'s profile nickname and revision now.
    [[nodiscard]] std::pair<std::string, std::int64_t> profileOf(const std::string& accountId) const;
    /// The "count" the unread route answers `accountId` with, as a JSON literal ("5", "-5"), while
    /// no inbox is served (a served inbox answers with its own unread messages).
    void setUnread(const std::string& accountId, std::string countLiteral);
    /// A review of the alias request `id`: its state, the alias it adopted and the reviewer's note.
    void reviewAliasRequest(const std::string& id, std::string state, std::string accepted = {}, std::string note = {});
    /// The stored alias requests of `accountId`, as JSON objects, newest first.
    [[nodiscard]] std::vector<std::string> aliasRequestsOf(const std::string& accountId) const;
    /// Alias requests per page of the query (20 by default).
    void setAliasRequestPage(std::size_t size);
    /// From now on `method` `path` (exactly as sent) fails as `fault` says; none ends it.
    void setFault(std::string method, std::string path, std::optional<Fault> fault);

    /// A code the service mails: to whom, for which purpose ("register" or "reset") and the code.
    struct MailedCode {
        std::string email;
        std::string purpose;
        std::string code;
    };
    /// How the sign-in steps answer.
    struct SignInScript {
        /// The code every mail holds.
        std::string code = "246810";
        /// The human-check page's HTML; empty for one that hands humanToken() over as soon as it runs.
        std::string humanPage;
        /// Told of each mail, on a server thread, before the challenge is answered; may be empty.
        std::function<void(const MailedCode&)> mailed;
    };

    /// Makes the sign-in steps answer as the service does: human checks whose page (served here,
    /// speaking to the app through "window.qzHuman") completes with a token, mailed codes (always
    /// `code`), grants, registration and reset; and the signed-in account's "/v1/me/password",
    /// "/v1/me/delete" and "/v1/me/export". Accounts hold the credential the client sent.
    void serveSignInFlows(std::string code = "246810");
    /// The same, as `script` says.
    void serveSignInFlows(SignInScript script);
    /// How the osu! relay answers.
    struct OsuRelayScript {
        /// The official player a completed sign-in links.
        std::int64_t linkedUser = 7;
        /// A waiting flow completes by itself this long after it started, for a browser that
        /// cannot reach the site's page; none waits for the page.
        std::optional<std::chrono::milliseconds> autoComplete;
        /// The authorisation address of a new flow, from the site's origin and the flow; empty
        /// for the site's own "/oauth/authorize".
        std::function<std::string(const std::string& siteOrigin, const std::string& flowId)> authorizeUrl;
        bool confirmRevocation = true;
    };
    /// Serves "/v1/osu/": the sign-in steps (start, complete, cancel, unlink), the status and the
    /// relayed API reads of `site`, whose "/oauth/authorize" completes a flow. `site` outlives it.
    void serveOsu(FakeOsuApi& site);
    void serveOsu(FakeOsuApi& site, OsuRelayScript script);
    /// Links `email`'s account to the official player `userId` at once, as a completed sign-in does.
    void linkOsu(std::string_view email, std::int64_t userId);
    /// A new revision of every osu! link, as after the official site re-issued its grant.
    void renewOsuRevisions();

    /// One site message of the fake inbox.
    struct InboxMessage {
        std::string id;
        std::string kind = "admin";
        std::string title;
        std::string body;
        std::int64_t created = 0;
        std::int64_t revision = 1;
        /// Seconds; none while unread.
        std::optional<std::int64_t> readAt;
        bool retracted = false;
        bool hidden = false;
        /// The "song" member as a JSON literal ("1203", "\"1203\"", "1.5"); none leaves it out.
        std::optional<std::string> song;
    };
    /// How the inbox answers.
    struct InboxScript {
        std::string epoch = "epoch-1";
        /// In the order of the change feed: the first is change 1.
        std::vector<InboxMessage> messages;
        /// Items per bootstrap, history and sync page (the service's own is 20).
        std::size_t pageSize = 20;
        /// Bodies and titles go out with every character past ASCII as a "\u" escape.
        bool escapeText = false;
        /// Asked first on every inbox request (with the query's parsed body, or null); a reply it
        /// gives goes out instead: a stall, a "reset", a malformed page. Called on a server thread.
        std::function<std::optional<Reply>(const RecordedRequest&)> intercept;
    };
    /// Serves one inbox that every signed-in account sees, in protocol 2: "/v1/me/inbox/query"
    /// (bootstrap and history pages newest first with a "before" marker while older ones remain,
    /// sync pages of the change feed after the sent cursor up to "upper" with "more", read marks
    /// that become changes), GET and DELETE of "/v1/me/inbox/<id>" (a delete hides the message),
    /// "/v1/me/inbox/read-all" and the "count" of "/v1/me/inbox/unread". A query of another epoch
    /// is answered with "reset".
    void serveInbox(InboxScript script);
    /// A new message, or a new revision of one (same id), arrives as the next change of the feed.
    void postInboxMessage(InboxMessage message);
    /// The inbox's messages now, in the order they first came.
    [[nodiscard]] std::vector<InboxMessage> inboxMessages() const;
    /// The inbox's epoch from now on; queries of the old one get "reset".
    void setInboxEpoch(std::string epoch);

    /// One room of the fake lobby.
    struct LobbyRoom {
        std::string id;
        std::string title;
        std::string game = "djmax";
        std::string mode = "any";
        std::string server = "steam";
        std::string client = "respect-v";
        std::string gameRoom;
        std::string note;
        std::string password;
        std::int64_t capacity = 4;
        std::int64_t expires = 1'700'000'000;
        std::int64_t revision = 1;
        /// The host is the first member.
        std::vector<std::pair<std::string, std::string>> members;
        /// The service cannot read the stored password for anyone.
        bool passwordError = false;
    };
    /// How the lobby answers.
    struct LobbyScript {
        std::vector<LobbyRoom> rooms;
        /// Rooms per list page.
        std::size_t pageSize = 20;
        /// Nicknames by account id; an account without one is named by its e-mail address.
        std::map<std::string, std::string> nicknames;
        /// Asked first on every lobby request; a reply it gives goes out instead (a stall, a
        /// refusal). Called on a server thread, outside the fake's lock.
        std::function<std::optional<Reply>(const RecordedRequest&)> intercept;
    };
    /// Serves the lobby to every signed-in account: "/v1/lobby/rooms/query" (game and search
    /// filters, pages with "next_offset", "my_room"), GET, PUT (edit) and the actions join, leave,
    /// extend, close and members/<id>/remove on "/v1/lobby/rooms/<id>", and POST "/v1/lobby/rooms"
    /// (create, once per "request_id"). Host actions and edits need the current "revision".
    void serveLobby(LobbyScript script);
    /// The lobby's rooms now, in list order.
    [[nodiscard]] std::vector<LobbyRoom> lobbyRooms() const;

    /// Serves "/v1/me/community/ticket" to every signed-in account: a fresh one-time ticket for a
    /// 43-character challenge, or `ticketJson` as the whole reply when given. checkTicket() then
    /// takes each ticket once, as the community site does.
    void serveCommunityTickets(std::optional<std::string> ticketJson = std::nullopt);
    [[nodiscard]] bool checkTicket(const std::string& ticket);
    /// How the events routes answer. Documents change as the service would: a verification with the
    /// bot's code adds the participant, a round start the current round.
    struct EventsScript {
        /// The catalogue page `page` of `period` as JSON text, for a guest ("/v1/events/…") or the
        /// signed-in account ("/v1/me/events/…"); none answers 404. Called on a server thread.
        std::function<std::optional<std::string>(const std::string& period, std::int32_t page, bool signedIn)> catalog;
        /// The signed-in account's document of each event id, as JSON text; an id without one is 404.
        std::map<std::string, std::string> documents;
        /// History pages 1, 2, … of an event id, as JSON text.
        std::map<std::string, std::vector<std::string>> history;
        /// The answers of "<event id>/points/<page>", in turn; the last one repeats.
        std::map<std::string, std::vector<std::string>> points;
        /// The code the bot sends, and the QQ number it sends it to (empty: any).
        std::string verifyCode = "AB12CD";
        std::string verifyQq;
        /// A round start is refused with 409 and this "detail".
        std::optional<std::string> refuseRound;
        /// Round n started here is "<roundPrefix><n>".
        std::string roundPrefix = "round-";
        /// The Base64 "data" of each photo's thumbnail.
        std::map<std::string, std::string> thumbnails;
        /// Asked first on every events request; a reply it gives goes out instead.
        std::function<std::optional<Reply>(const RecordedRequest&)> intercept;
        /// Told of each change the events routes made (verified, round, reference), on a server thread.
        std::function<void(const std::string&)> log;
    };
    /// Serves the public and the signed-in catalogue, the account's event documents and history
    /// pages, the QQ verification, round starts, the reference upload, the points pages and photo
    /// thumbnails, as `script` says.
    void serveEvents(EventsScript script);
    /// The document of `eventId` now, as JSON text; empty without one.
    [[nodiscard]] std::string eventDocument(const std::string& eventId) const;
    /// How the event photo uploads answer.
    struct EventUploadScript {
        /// The submit's "status" as a JSON literal ("\"pending\"", the service's own; "\"uploading\"",
        /// "null"); none answers without one.
        std::optional<std::string> submitStatus = std::string("\"pending\"");
        /// The "state" a registration answers for a photo the submission already holds.
        std::string heldState = "ready";
        /// Asked first on every upload request; a reply it gives goes out instead (a 503 once, a
        /// dropped connection). Called on a server thread.
        std::function<std::optional<Reply>(const RecordedRequest&)> intercept;
        /// Told of each committed photo and submitted record, on a server thread; may be empty.
        std::function<void(const std::string&)> log;
    };
    /// One photo of a submission as the service holds it.
    struct EventPhoto {
        std::string id;
        std::string sha;
        std::int64_t bytes = 0;
        /// "uploading" until its commit checked digest and size, then "ready".
        std::string state = "uploading";
        std::vector<std::uint8_t> content;
    };
    /// One photo submission as the service holds it.
    struct EventSubmission {
        std::string id;
        std::string owner;
        std::string round;
        std::string note;
        std::string chart;
        /// "uploading" until submitted, then the submit's status or a review's.
        std::string status = "uploading";
        std::string reviewNote;
        std::int64_t created = 0;
        std::vector<EventPhoto> photos;
    };
    /// Serves the signed-in account's photo submissions under "/v1/me/events/": the record
    /// ("rounds/<round>/submissions", kept once per id and answered again for a repeat), each
    /// photo's registration by digest and size ("submissions/<id>/photos": "ready" for one the
    /// submission already holds), its parts ("photos/<id>/parts/<n>", at most 32,768 bytes of
    /// strict Base64, else 413), its commit (409 when the parts do not make the registered
    /// photo), the submit ("submissions/<id>/submit", 409 while a photo is not ready) and the
    /// withdrawal of an unfinished one (DELETE "submissions/<id>", 404 for an unknown one, 409
    /// once submitted), and a ready photo's "thumbnail" ({"data": its bytes in Base64}). Another
    /// account's submission is not found.
    void serveEventUploads();
    void serveEventUploads(EventUploadScript script);
    /// The submissions now, in the order they were created.
    [[nodiscard]] std::vector<EventSubmission> eventSubmissions() const;
    /// `accountId`'s submissions of `round` as the event detail's "submissions" array, JSON text.
    [[nodiscard]] std::string eventSubmissionsJson(const std::string& accountId, const std::string& round) const;
    /// A review of submission `id`: its new status and the reviewer's note.
    void reviewEventSubmission(const std::string& id, std::string status, std::string reviewNote = {});
    /// Adds a submission as if it had been made before (another device, an earlier run).
    void addEventSubmission(EventSubmission submission);

    /// The token the human-check pages hand over.
    [[nodiscard]] static std::string humanToken() { return "human-token-ok"; }
    /// The credential `email`'s account holds now; empty when there is none.
    [[nodiscard]] std::string credentialOf(std::string_view email) const;

    /// The requests of `method` `path` so far.
    [[nodiscard]] std::vector<RecordedRequest> requestsTo(std::string_view method, std::string_view path) const;

private:
    struct Tokens {
        std::string accountId;
        bool accessValid = true;
    };

    [[nodiscard]] Reply issue(const std::string& accountId);
    /// Answers the sign-in, profile, renewal, revocation, capability and activity routes.
    void serveAccounts();
    [[nodiscard]] const Account* bearer(const RecordedRequest& request) const;
    [[nodiscard]] Account* bearerAccount(const RecordedRequest& request);
    [[nodiscard]] Reply backupRequest(const RecordedRequest& request);
    [[nodiscard]] Reply backupIndex(std::int64_t player, std::int64_t cursor) const;
    [[nodiscard]] Reply backupPart(std::int64_t player, const std::string& sha, std::size_t part) const;
    [[nodiscard]] Reply backupUpload(
        std::int64_t player, const std::string& sha, std::size_t part, const RecordedRequest& request);
    [[nodiscard]] Reply backupCommit(std::int64_t player, const std::string& sha);
    [[nodiscard]] Reply saveBackupQq(const RecordedRequest& request);

    /// The scripted fault of the request's route, as a reply; none when it has none.
    [[nodiscard]] std::optional<Reply> faultOf(const RecordedRequest& request) const;
    /// `usual`'s answer unless the route's fault answers first; a stall alone delays it.
    [[nodiscard]] Reply guarded(const RecordedRequest& request, const std::function<Reply()>& usual) const;
    void serveAliasRequests();
    void serveProfiles();
    /// "/v1/me/inbox/unread", for the community routes and the inbox alike.
    void serveUnread();
    /// The served inbox's unread messages; none while no inbox is served. Under mutex_.
    [[nodiscard]] std::optional<std::int64_t> inboxUnread() const;

    LoopbackServer server_ { Transport::Https };
    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
    std::map<std::string, Tokens> access_;
    std::map<std::string, std::string> refresh_;
    std::map<std::string, Reply> renewals_;
    std::int64_t expiresIn_ = 900;
    std::size_t issued_ = 0;
    CloudBackups backups_;
    std::size_t summaries_ = 0;
    // Parts received per (player, digest), until the commit.
    std::map<std::pair<std::int64_t, std::string>, std::map<std::size_t, std::vector<std::uint8_t>>> uploads_;
    std::map<std::string, std::pair<std::string, std::string>> humans_;
    std::map<std::string, std::pair<std::string, std::string>> codes_;
    std::map<std::string, std::pair<std::string, std::string>> grants_;
    std::size_t serial_ = 0;
    struct OsuRelay;
    std::shared_ptr<OsuRelay> osu_;
    struct Community;
    std::shared_ptr<Community> community_;
    struct Inbox;
    std::shared_ptr<Inbox> inbox_;
    struct Lobby;
    std::shared_ptr<Lobby> lobby_;
    std::set<std::string> tickets_;
    struct Events;
    std::shared_ptr<Events> events_;
    struct EventUploads;
    std::shared_ptr<EventUploads> eventUploads_;
    [[nodiscard]] Reply eventUploadRequest(const RecordedRequest& request);
    // Under mutex_: `owner`'s submissions of `round` as JSON text, and the one answer to a photo's
    // thumbnail (an uploaded ready photo, else the events script's), both events routes use.
    [[nodiscard]] std::string heldSubmissionsJson(const std::string& owner, const std::string& round) const;
    [[nodiscard]] Reply photoThumbnail(const std::string& photoId, const std::string& owner) const;
    [[nodiscard]] std::optional<std::string> scriptedThumbnail(const std::string& photoId) const;
};

} // namespace testing_support
