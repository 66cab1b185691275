#include "account/AccountTestSupport.h"

#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/lobby/LobbyForm.h"
#include "account/lobby/LobbyReaders.h"
#include "account/lobby/LobbySession.h"
#include "account/lobby/LobbyTexts.h"

#include "core/async/Scope.h"
#include "core/json/Parser.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace account::lobby {
namespace {

using testing_support::FakeAccountService;
using testing_support::RecordedRequest;
using testing_support::Reply;

FakeAccountService::LobbyRoom roomOf(std::string id, std::string game, std::string host)
{
    FakeAccountService::LobbyRoom room;
    room.id = id;
    room.title = "房间 " + id;
    room.game = std::move(game);
    room.gameRoom = "game-" + id;
    room.members.emplace_back(host, host);
    return room;
}

/// A gate a server thread waits at until the test opens it.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
};

/// Alice signed in on the fake lobby with three rooms (two DJMAX, one osu!) of other hosts, her
/// session active in the rooms' scope. `intercept` lets a test hold or fail requests.
class LobbySessionTest : public ::testing::Test {
protected:
    LobbySessionTest()
    {
        fake.addAccount({ account::test::kAlice, "alice@example.com", deriveCredential(u"pw") });
        FakeAccountService::LobbyScript script;
        script.rooms
            = { roomOf("r1", "djmax", "host-1"), roomOf("r2", "djmax", "host-2"), roomOf("r3", "osu", "host-3") };
        script.pageSize = 2;
        script.intercept = [this](const RecordedRequest& request) -> std::optional<Reply> {
            std::function<std::optional<Reply>(const RecordedRequest&)> current;
            {
                std::lock_guard hold(hookMutex);
                current = hook;
            }
            return current ? current(request) : std::nullopt;
        };
        fake.serveLobby(std::move(script));
        callers.run([&] {
            service.login("alice@example.com", u"pw");
            return true;
        });
        session = LobbySession::make(
            service, account::test::kAlice, rooms, "all", [this](std::exception_ptr) { ++reported; });
        session->setActive(true);
    }

    ~LobbySessionTest() override
    {
        setHook({});
        session->dispose();
        rooms.cancelAndJoin();
        EXPECT_EQ(escaped.load(), 0);
        EXPECT_EQ(reported.load(), 0);
    }

    void setHook(std::function<std::optional<Reply>(const RecordedRequest&)> next)
    {
        std::lock_guard hold(hookMutex);
        hook = std::move(next);
    }

    void synced()
    {
        callers.run([&] {
            session->sync();
            return true;
        });
    }

    [[nodiscard]] LobbyState state() const { return session->state().value(); }
    [[nodiscard]] std::vector<std::string> shownIds() const
    {
        std::vector<std::string> ids;
        // Held here: a worker may replace the list while it is read.
        const LobbyState shown = state();
        for (const core::json::Value& room : *shown.rooms) {
            ids.push_back(lobbyText(room, "id"));
        }
        return ids;
    }
    [[nodiscard]] std::vector<RecordedRequest> lobbyRequests()
    {
        std::vector<RecordedRequest> sent;
        for (const RecordedRequest& request : fake.server().requests()) {
            if (request.path.starts_with(LobbySession::ROOMS_PATH)) {
                sent.push_back(request);
            }
        }
        return sent;
    }
    bool write(const std::optional<std::string>& suffix, std::optional<core::json::Value> body = std::nullopt)
    {
        return callers.run([&] { return session->write(*suffix, body, "POST"); });
    }
    bool save(const core::json::Value& form)
    {
        return callers.run([&] { return session->save(form, std::nullopt, false); });
    }

    testing_support::ScopedDataHome home;
    FakeAccountService fake;
    testing_support::TestClock clock { 1'709'337'600'000, 1'000'000 };
    testing_support::InMemoryKeychainStore keychain;
    AccountService service { account::test::transportTo(fake),
        SessionVault(keychain, "test.lobby-session-v1", (home.root() / "session.marker").string()), keychain, clock };
    account::test::Callers callers { clock };
    std::atomic<int> escaped { 0 };
    std::atomic<int> reported { 0 };
    core::Scope rooms { [this](std::exception_ptr) { ++escaped; }, clock };
    std::mutex hookMutex;
    std::function<std::optional<Reply>(const RecordedRequest&)> hook;
    std::shared_ptr<LobbySession> session;
};

TEST_F(LobbySessionTest, syncListsTheFirstPageAndMoreAppendsWithoutRepeats)
{
    synced();
    EXPECT_EQ(shownIds(), (std::vector<std::string> { "r1", "r2" }));
    EXPECT_EQ(state().nextOffset, 2);
    EXPECT_TRUE(state().loaded);
    const auto body = core::json::parse(lobbyRequests().back().body);
    EXPECT_EQ(body.toText(), R"({"game":"all","search":"","offset":0})");

    // The next page repeats r2 before r3: it shows once, at its first place.
    setHook([](const RecordedRequest& request) -> std::optional<Reply> {
        if (request.body.find("\"offset\":2") == std::string::npos) {
            return std::nullopt;
        }
        return testing_support::jsonReply(
            200, R"({"items":[{"id":"r2","title":"again"},{"id":"r3"}],"next_offset":null})");
    });
    session->more();
    ASSERT_TRUE(account::test::eventually([&] { return shownIds().size() == 3 && !state().refreshing; }));
    EXPECT_EQ(shownIds(), (std::vector<std::string> { "r1", "r2", "r3" }));
    EXPECT_EQ(lobbyText((*state().rooms)[1], "title"), "房间 r2");
    EXPECT_FALSE(state().nextOffset);

    // Without a further page, more sends nothing.
    const std::size_t sent = lobbyRequests().size();
    session->more();
    ASSERT_TRUE(account::test::eventually([&] { return session.use_count() == 1; }));
    EXPECT_EQ(lobbyRequests().size(), sent);
}

// A poll reads again every page the list holds: what "more" brought stays, and follows the service;
// a new query starts again from one page.
TEST_F(LobbySessionTest, syncReadsAgainThePagesMoreAdded)
{
    synced();
    session->more();
    ASSERT_TRUE(account::test::eventually([&] { return shownIds().size() == 3 && !state().refreshing; }));
    EXPECT_EQ(state().pages, 2);

    std::size_t sent = lobbyRequests().size();
    synced();
    EXPECT_EQ(shownIds(), (std::vector<std::string> { "r1", "r2", "r3" }));
    EXPECT_EQ(lobbyRequests().size(), sent + 2);
    EXPECT_EQ(core::json::parse(lobbyRequests().back().body).toText(), R"({"game":"all","search":"","offset":2})");
    EXPECT_FALSE(state().nextOffset);

    // The third room is renamed on the service: the next poll shows it.
    setHook([](const RecordedRequest& request) -> std::optional<Reply> {
        if (request.body.find("\"offset\":2") == std::string::npos) {
            return std::nullopt;
        }
        return testing_support::jsonReply(200, R"({"items":[{"id":"r3","title":"renamed"}],"next_offset":null})");
    });
    synced();
    ASSERT_EQ(shownIds().size(), 3U);
    EXPECT_EQ(lobbyText((*state().rooms)[2], "title"), "renamed");

    session->applyQuery("all", "");
    ASSERT_TRUE(account::test::eventually([&] { return session.use_count() == 1 && !state().refreshing; }));
    EXPECT_EQ(shownIds(), (std::vector<std::string> { "r1", "r2" }));
    EXPECT_EQ(state().pages, 1);
}

TEST_F(LobbySessionTest, aFilterChangeDropsTheAnswerStillOnItsWay)
{
    auto first = std::make_shared<Gate>();
    auto second = std::make_shared<Gate>();
    std::atomic<int> queries { 0 };
    setHook([&, first, second](const RecordedRequest& request) -> std::optional<Reply> {
        if (request.path.ends_with("/query")) {
            (++queries == 1 ? first : second)->opened.wait();
        }
        return std::nullopt;
    });
    session->refresh();
    ASSERT_TRUE(account::test::eventually([&] { return queries.load() == 1; }));
    session->applyQuery("osu", "  ");
    first->open.set_value();
    // The new query waits for the old one's lock; once it is at the server, the old answer was dropped.
    ASSERT_TRUE(account::test::eventually([&] { return queries.load() == 2; }));
    EXPECT_TRUE(shownIds().empty());
    EXPECT_FALSE(state().loaded);
    second->open.set_value();
    ASSERT_TRUE(account::test::eventually([&] { return state().loaded && !state().refreshing; }));
    EXPECT_EQ(shownIds(), (std::vector<std::string> { "r3" }));
    EXPECT_EQ(core::json::parse(lobbyRequests().back().body).toText(), R"({"game":"osu","search":"","offset":0})");
}

TEST_F(LobbySessionTest, searchIsTrimmedAndCutWithoutSplittingAPair)
{
    session->applyQuery("djmax", "  " + std::string(99, 'x') + "😀tail  ");
    ASSERT_TRUE(account::test::eventually([&] { return state().loaded && !state().refreshing; }));
    EXPECT_EQ(state().search, std::string(99, 'x'));
}

TEST_F(LobbySessionTest, aRefusedPollEmptiesTheListAndStopsPollingUntilRefresh)
{
    synced();
    ASSERT_FALSE(shownIds().empty());
    setHook([](const RecordedRequest& request) -> std::optional<Reply> {
        return request.path.ends_with("/query")
            ? std::optional(testing_support::jsonReply(403, R"({"detail":"此账号暂未开放联机大厅"})"))
            : std::nullopt;
    });
    synced();
    EXPECT_TRUE(shownIds().empty());
    EXPECT_EQ(state().error, "此账号暂未开放联机大厅");
    EXPECT_FALSE(session->listEnabled());
    const std::size_t sent = lobbyRequests().size();
    synced();
    synced();
    EXPECT_EQ(lobbyRequests().size(), sent);
    setHook({});
    session->refresh();
    ASSERT_TRUE(account::test::eventually([&] { return shownIds().size() == 2; }));
    EXPECT_TRUE(session->listEnabled());
    EXPECT_FALSE(state().error);
}

TEST_F(LobbySessionTest, roomIdsAreRefusedWhenEmptyAndEncodedAsOneSegment)
{
    EXPECT_FALSE(LobbySession::actionSuffix("", "join"));
    EXPECT_FALSE(LobbySession::actionSuffix("..", "join"));
    EXPECT_FALSE(LobbySession::removeSuffix("r1", ""));
    EXPECT_EQ(LobbySession::actionSuffix("a/b", "join"), "/a%2Fb/join");
    EXPECT_EQ(LobbySession::removeSuffix("r 1", "m?x"), "/r%201/members/m%3Fx/remove");

    EXPECT_FALSE(write(LobbySession::actionSuffix("a/b", "join")));
    const std::vector<RecordedRequest> sent = lobbyRequests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().path, "/v1/lobby/rooms/a%2Fb/join");
}

TEST_F(LobbySessionTest, joinThatSucceedsWithAFailedListRefreshSaysSo)
{
    setHook([](const RecordedRequest& request) -> std::optional<Reply> {
        return request.path.ends_with("/query") ? std::optional(testing_support::jsonReply(503, "{}")) : std::nullopt;
    });
    session->open("r1");
    // The read that open starts runs without the lock; its answer comes first.
    ASSERT_TRUE(account::test::eventually([&] { return state().detail != nullptr; }));
    EXPECT_TRUE(write(LobbySession::actionSuffix("r1", "join")));
    EXPECT_EQ(state().error, std::string(kListNotRefreshed));
    ASSERT_TRUE(state().detail);
    EXPECT_TRUE(lobbyFlag(*state().detail, "joined"));
    EXPECT_EQ(state().selectedId, "r1");
    EXPECT_FALSE(state().busy);
}

TEST_F(LobbySessionTest, aRefusedActionShowsItsMessageAndReadsAgain)
{
    synced();
    session->open("r1");
    ASSERT_TRUE(account::test::eventually([&] { return state().detail != nullptr; }));
    // Not the host: the service refuses, and the list and room are read again.
    EXPECT_FALSE(write(LobbySession::actionSuffix("r1", "extend"), session->revisionBody()));
    EXPECT_EQ(state().error, "只有房主可以这样做");
    EXPECT_TRUE(state().detail);
    EXPECT_FALSE(state().busy);
}

TEST_F(LobbySessionTest, revisionComesFromTheLoadedRoomOnly)
{
    EXPECT_FALSE(session->revisionBody());
    session->open("r1");
    ASSERT_TRUE(account::test::eventually([&] { return state().detail != nullptr; }));
    EXPECT_EQ(session->revisionBody()->toText(), R"({"revision":1})");
}

TEST_F(LobbySessionTest, aResentCreationKeepsItsRequestIdAndAChangedOneGetsANewOne)
{
    LobbyForm form = LobbyForm::creating("djmax");
    form.setTitle("一起");
    form.setGameRoom("room-9");
    const core::json::Value body = *form.submit();

    std::atomic<bool> fail { true };
    setHook([&](const RecordedRequest& request) -> std::optional<Reply> {
        return request.path == LobbySession::ROOMS_PATH && fail.load()
            ? std::optional(testing_support::jsonReply(504, R"({"detail":"请求超时"})"))
            : std::nullopt;
    });
    EXPECT_FALSE(save(body));
    EXPECT_EQ(state().error, "请求超时");
    EXPECT_FALSE(save(body));
    form.setTitle("一起玩");
    const core::json::Value changed = *form.submit();
    EXPECT_FALSE(save(changed));
    fail.store(false);
    EXPECT_TRUE(save(changed));
    // After a creation the next one is new: the service refuses a second room of Alice's.
    EXPECT_FALSE(save(changed));

    std::vector<std::string> ids;
    for (const RecordedRequest& request : fake.requestsTo("POST", LobbySession::ROOMS_PATH)) {
        const core::json::Value sent = core::json::parse(request.body);
        ids.push_back(lobbyText(sent, "request_id"));
        EXPECT_EQ(sent.members().back().key.view(), "request_id");
    }
    ASSERT_EQ(ids.size(), 5U);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_EQ(ids[2], ids[3]);
    EXPECT_NE(ids[3], ids[4]);
    EXPECT_EQ(fake.lobbyRooms().size(), 4U);
}

TEST_F(LobbySessionTest, anEditWithoutRevisionOrSelectionSendsNothing)
{
    const core::json::Value form = core::json::parse(R"({"game":"djmax"})");
    EXPECT_FALSE(callers.run([&] { return session->save(form, std::nullopt, true); }));
    EXPECT_FALSE(callers.run([&] { return session->save(form, 3, true); }));
    EXPECT_TRUE(lobbyRequests().empty());
}

TEST_F(LobbySessionTest, anInactiveOrDisposedSessionSendsNoActionAndAppliesNothing)
{
    session->setActive(false);
    EXPECT_FALSE(write(LobbySession::actionSuffix("r1", "join")));
    synced();
    EXPECT_TRUE(lobbyRequests().empty());
    session->setActive(true);
    session->dispose();
    synced();
    EXPECT_TRUE(lobbyRequests().empty());
    EXPECT_TRUE(shownIds().empty());
}

TEST_F(LobbySessionTest, aBrokenListAnswerShowsTheGeneralText)
{
    synced();
    setHook([](const RecordedRequest& request) -> std::optional<Reply> {
        return request.path.ends_with("/query")
            ? std::optional(testing_support::jsonReply(200, R"({"items":[],"my_room":["r1"]})"))
            : std::nullopt;
    });
    synced();
    EXPECT_EQ(state().error, std::string(kUnreachable));
    // The list on screen stays.
    EXPECT_EQ(shownIds().size(), 2U);
}

TEST_F(LobbySessionTest, readingAnotherRoomDropsTheFirstAnswer)
{
    auto gate = std::make_shared<Gate>();
    std::atomic<bool> held { false };
    setHook([&, gate](const RecordedRequest& request) -> std::optional<Reply> {
        if (request.method == "GET" && request.path.ends_with("/r1")) {
            held.store(true);
            gate->opened.wait();
        }
        return std::nullopt;
    });
    session->open("r1");
    ASSERT_TRUE(account::test::eventually([&] { return held.load(); }));
    session->open("r2");
    ASSERT_TRUE(account::test::eventually([&] { return state().detail != nullptr; }));
    gate->open.set_value();
    // Each read holds the session until it has ended.
    ASSERT_TRUE(account::test::eventually([&] { return session.use_count() == 1; }));
    EXPECT_EQ(lobbyText(*state().detail, "id"), "r2");
}

// A change of the state runs again when another thread changed it meanwhile: the room opened last
// stays selected however the changes interleave.
TEST_F(LobbySessionTest, anOpenedRoomStaysSelectedWhileOtherChangesInterleave)
{
    // Disposed, the session runs no job: only the changes of its state are left.
    session->dispose();
    std::atomic<bool> done { false };
    std::thread queries([&] {
        for (int i = 0; !done.load(); ++i) {
            session->applyQuery("djmax", i % 2 == 0 ? "a" : "b");
        }
    });
    std::string wrong;
    for (int i = 0; i < 20'000 && wrong.empty(); ++i) {
        const std::string id = "r" + std::to_string(i);
        session->open(id);
        const std::optional<std::string> selected = session->state().value().selectedId;
        if (selected != id) {
            wrong = "\"" + selected.value_or("(none)") + "\" selected after opening " + id;
        }
    }
    done.store(true);
    queries.join();
    EXPECT_EQ(wrong, "");
}

} // namespace
} // namespace account::lobby
