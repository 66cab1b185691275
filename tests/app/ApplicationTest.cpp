#include "app/Application.h"

#include "AppTestEnvironment.h"

#include "account/AccountService.h"
#include "account/ServiceNotices.h"
#include "account/SessionVault.h"
#include "app/UserGameGraph.h"
#include "core/AuthorAvatarStore.h"
#include "core/DesktopAppUpdates.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "djmax/data/Repository.h"
#include "djmax/ui/share/QqAvatars.h"
#include "support/Eventually.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace app {
namespace {

using namespace std::chrono_literals;
using testing_support::eventually;

/// A latch a test opens by hand; waits never outlast ten seconds.
class Latch {
public:
    void open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    [[nodiscard]] bool wait()
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

/// Data spaces are named by lower-case UUIDs.
const std::string kSpace1 = "11111111-1111-4111-8111-111111111111";
const std::string kSpace2 = "22222222-2222-4222-8222-222222222222";

/// An application over test surroundings; the account hub's side calls the graph operations from
/// tasks of its own.
struct Fixture {
    testing::AppTestEnvironment surroundings;
    Application application { surroundings.environment() };
    core::Scope callers { [](std::exception_ptr) {} };
    images::ImageLoaders& loaders = surroundings.loaders;

    ~Fixture()
    {
        // The graph's tasks end before the surroundings they use.
        closeGames(application.currentGraph() ? std::optional(application.currentGraph()->uid()) : std::nullopt);
        EXPECT_EQ(surroundings.escaped, 0) << "a task failed";
    }

    [[nodiscard]] int factoryCalls() const { return surroundings.imageFactoryCalls; }

    std::shared_ptr<UserGameGraph> userGames(const std::string& uid, const std::string& storageId)
    {
        return callers.async(core::Dispatchers::io(), [=, this] { return application.userGames(uid, storageId); })
            .await();
    }

    void closeGames(std::optional<std::string> uid)
    {
        callers
            .async(core::Dispatchers::io(),
                [=, this] {
                    application.closeGames(uid);
                    return true;
                })
            .await();
    }
};

TEST(ApplicationStart, RegistersTheImageLoaderFactoryOnceAndTheLoaderIsBuiltOnFirstUse)
{
    Fixture fixture;
    EXPECT_FALSE(fixture.application.started());
    fixture.application.start();
    fixture.application.start();
    EXPECT_TRUE(fixture.application.started());
    EXPECT_EQ(fixture.factoryCalls(), 0) << "nothing is built before an image is asked for";

    const auto first = fixture.loaders.get();
    EXPECT_EQ(fixture.loaders.get(), first);
    EXPECT_EQ(fixture.factoryCalls(), 1);
}

TEST(ApplicationStart, FailsWhenAnImageWasLoadedBeforeAndStaysStarted)
{
    Fixture fixture;
    const auto early = fixture.loaders.get();

    EXPECT_THROW(fixture.application.start(), core::InvalidState);
    EXPECT_TRUE(fixture.application.started());
    EXPECT_NO_THROW(fixture.application.start());
    EXPECT_EQ(fixture.loaders.get(), early);
    EXPECT_EQ(fixture.factoryCalls(), 0);
}

TEST(ApplicationMembers, TheAuthorAvatarStoreIsMadeOnceWhicheverThreadAsksFirst)
{
    Fixture fixture;
    std::vector<core::AuthorAvatarStore*> seen(4, nullptr);
    std::vector<std::thread> readers;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        readers.emplace_back([&, i] { seen[i] = &fixture.application.authorAvatar(); });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    for (core::AuthorAvatarStore* store : seen) {
        EXPECT_EQ(store, &fixture.application.authorAvatar());
    }
    EXPECT_FALSE(fixture.application.authorAvatar().image().value().has_value())
        << "nothing loaded before a page opens";
}

TEST(ApplicationMembers, TheQqAvatarsGoWithAnApplicationEndedOnMain)
{
    testing::AppTestEnvironment surroundings;
    core::ScopedMainDispatcher installed { surroundings.main };
    auto application = std::make_unique<Application>(surroundings.environment());
    (void)application->qqAvatars();
    // The avatars join their tasks as they go, which Main may not do: ending the application here
    // once ended the process.
    application.reset();
    EXPECT_EQ(surroundings.escaped, 0);
}

TEST(ApplicationMembers, TheUpdateCheckerStartsIdleOnTheSavedSource)
{
    Fixture fixture;
    const core::UpdateState state = fixture.application.updates().state().value();
    EXPECT_EQ(state.phase, core::UpdatePhase::IDLE);
    EXPECT_EQ(state.preferredSource, "ZOZ");
    EXPECT_EQ(fixture.application.updates().identity(), core::ApplicationIdentity::fromContext());
}

TEST(ApplicationStart, RestoresTheSessionLoadsTheNoticesAndBindsTheCapabilities)
{
    testing::AppTestEnvironment surroundings;
    const std::string alice = "a11ce000-0000-4000-8000-000000000001";
    account::SessionVault::forApp(surroundings.keychain)
        .write(account::StoredSession { alice, "alice@example.com", "acc", "ref", 32503680000000, std::nullopt });
    surroundings.accountService.server().reply("GET", "/v1/app/bootstrap",
        testing_support::jsonReply(
            200, R"({"schema":1,"server_time":1700000000,"notices":[],"policy":{"revision":3}})"));
    surroundings.accountService.server().reply("GET", "/v1/me/access",
        testing_support::jsonReply(200,
            R"({"owner":")" + alice
                + R"(","capabilities":{"game.djmax":true,)"
                  R"("game.osu":false,"events.participate":true,"cloud.backup":true,"community.use":true,"community.post":true}})"));

    Application application(surroundings.environment());
    EXPECT_TRUE(application.accountService().state().value().checking) << "nothing is read before start";
    application.start();
    EXPECT_TRUE(eventually([&] { return application.accountService().state().value().user.has_value(); }));
    EXPECT_EQ(application.accountService().state().value().user->id, alice);
    EXPECT_TRUE(eventually([&] { return application.notices().state().value().ready; }));
    EXPECT_EQ(application.notices().state().value().policy.revision, 3);
    EXPECT_TRUE(eventually([&] {
        const auto access = application.accountService().access().state().value();
        return access.owner == alice && !access.policy.empty();
    }));
    EXPECT_FALSE(application.accountService().access().state().value().allows("game.osu"));
    EXPECT_EQ(surroundings.escaped, 0);
}

TEST(HomeStartup, TheGateOpensOnce)
{
    Fixture fixture;
    EXPECT_TRUE(fixture.application.homeStartup().claim());
    EXPECT_FALSE(fixture.application.homeStartup().claim());
    EXPECT_TRUE(fixture.application.homeStartup().claimed());
}

TEST(GraphReuse, TheSameAccountAndSpaceGetTheSameGraph)
{
    Fixture fixture;
    const auto first = fixture.userGames("guest", "");
    const auto second = fixture.userGames("guest", "");

    EXPECT_EQ(first, second);
    EXPECT_EQ(first->uid(), "guest");
    EXPECT_EQ(first->session().size(), 36U);
    EXPECT_TRUE(first->scope().isActive());
    EXPECT_EQ(fixture.application.currentGraph(), first);
}

TEST(GraphReuse, AnotherSpaceOrAccountClosesTheGraphBeforeTheNextIsBuilt)
{
    struct Case {
        std::string uid;
        std::string storageId;
    };
    for (const Case& next : { Case { "a-1", kSpace2 }, Case { "a-2", kSpace1 } }) {
        Fixture fixture;
        const auto first = fixture.userGames("a-1", kSpace1);
        std::atomic<bool> taskStarted { false };
        std::atomic<bool> taskEnded { false };
        first->scope().launch(core::Dispatchers::io(), [&] {
            taskStarted = true;
            try {
                core::delay(60'000);
            } catch (const core::Cancelled&) {
                taskEnded = true;
                throw;
            }
        });
        // A task the close finds still queued never runs at all; this one is under way.
        ASSERT_TRUE(eventually([&] { return taskStarted.load(); }));

        const auto second = fixture.userGames(next.uid, next.storageId);

        EXPECT_NE(second, first);
        EXPECT_NE(second->session(), first->session());
        EXPECT_FALSE(first->scope().isActive());
        EXPECT_TRUE(taskEnded) << "the old graph's tasks have ended when the new graph exists";
        EXPECT_TRUE(second->scope().isActive());
        EXPECT_EQ(second->repository().storageId(), next.storageId);
        EXPECT_EQ(fixture.application.currentGraph(), second);
    }
}

TEST(GraphReuse, ConcurrentCallsRunOneAfterTheOther)
{
    Fixture fixture;
    const auto first = fixture.userGames("a-1", kSpace1);
    // Holds the close of the first graph, so both callers below meet at the graph lock.
    Latch release;
    first->scope().launch(core::Dispatchers::io(), [&] { core::nonCancellable([&] { ASSERT_TRUE(release.wait()); }); });

    std::atomic<int> calling { 0 };
    const auto call = [&](std::string uid) {
        return fixture.callers.async(core::Dispatchers::io(), [&, uid] {
            ++calling;
            return fixture.application.userGames(uid, kSpace2);
        });
    };
    auto left = call("a-2");
    auto right = call("a-3");
    // One caller holds the graph lock while it closes the first graph; the other is on its way in.
    ASSERT_TRUE(eventually([&] { return calling == 2 && !first->scope().isActive(); }));
    release.open();
    const auto a = left.await();
    const auto b = right.await();

    const auto current = fixture.application.currentGraph();
    ASSERT_TRUE(current == a || current == b);
    const auto& closed = current == a ? b : a;
    EXPECT_FALSE(closed->scope().isActive()) << "the later call closed the graph the earlier one built";
    EXPECT_TRUE(current->scope().isActive());
}

TEST(GraphClose, OnlyTheCurrentAccountsGraphIsClosed)
{
    Fixture fixture;
    const auto graph = fixture.userGames("a-1", kSpace1);

    fixture.closeGames("a-2");
    EXPECT_EQ(fixture.application.currentGraph(), graph);
    EXPECT_TRUE(graph->scope().isActive());

    fixture.closeGames(std::nullopt);
    EXPECT_EQ(fixture.application.currentGraph(), graph) << "an absent id does not match a current graph";

    fixture.closeGames("a-1");
    EXPECT_EQ(fixture.application.currentGraph(), nullptr);
    EXPECT_FALSE(graph->scope().isActive());

    EXPECT_NO_THROW(fixture.closeGames(std::nullopt));
    EXPECT_NO_THROW(fixture.closeGames("a-1"));
    EXPECT_NE(fixture.userGames("a-1", kSpace1), graph) << "a closed graph is never reused";
}

TEST(GraphClose, CancellingTheCallerDuringTheCloseStopsBeforeANewGraph)
{
    Fixture fixture;
    const auto old = fixture.userGames("a-1", kSpace1);
    Latch closing;
    Latch release;
    std::atomic<bool> oldTaskEnded { false };
    old->scope().launch(core::Dispatchers::io(), [&] {
        core::nonCancellable([&] {
            closing.open();
            ASSERT_TRUE(release.wait());
        });
        oldTaskEnded = true;
    });
    ASSERT_TRUE(closing.wait());

    auto caller
        = fixture.callers.async(core::Dispatchers::io(), [&] { return fixture.application.userGames("a-2", kSpace2); });
    ASSERT_TRUE(eventually([&] { return !old->scope().isActive(); })) << "the caller is closing the old graph";
    caller.cancel("left the room");
    release.open();

    EXPECT_THROW((void)caller.await(), core::Cancelled);
    EXPECT_TRUE(oldTaskEnded) << "the close ran to its end";
    EXPECT_FALSE(old->scope().isActive());
    EXPECT_EQ(fixture.application.currentGraph(), nullptr);
}

TEST(GraphClose, ACloseRunsToItsEndEvenWhenItsCallerIsCancelled)
{
    Fixture fixture;
    const auto graph = fixture.userGames("a-1", kSpace1);
    Latch closing;
    Latch release;
    graph->scope().launch(core::Dispatchers::io(), [&] {
        core::nonCancellable([&] {
            closing.open();
            ASSERT_TRUE(release.wait());
        });
    });
    ASSERT_TRUE(closing.wait());

    auto caller = fixture.callers.async(core::Dispatchers::io(), [&] {
        fixture.application.closeGames("a-1");
        core::ensureActive();
        return true;
    });
    ASSERT_TRUE(eventually([&] { return !graph->scope().isActive(); }));
    caller.cancel();
    release.open();

    EXPECT_THROW((void)caller.await(), core::Cancelled);
    EXPECT_EQ(fixture.application.currentGraph(), nullptr);
    EXPECT_FALSE(graph->scope().isActive());
}

/// Tells when the last part of a graph, its scope, is gone: its failure handler holds one.
struct PartsGone {
    std::promise<void> gone;
    ~PartsGone() { gone.set_value(); }
};

/// A graph of its own over the test surroundings, outside any application; `watch` goes with its parts.
std::unique_ptr<UserGameGraph> standaloneGraph(
    testing::AppTestEnvironment& surroundings, std::shared_ptr<PartsGone> watch = nullptr)
{
    const Application::Environment environment = surroundings.environment();
    core::Scope scope([watch = std::move(watch), report = environment.onFailure](
                          std::exception_ptr failure) { report(std::move(failure)); });
    return std::make_unique<UserGameGraph>("a-1", "session", std::move(scope), [&](core::Scope& tasks) {
        return std::make_unique<djmax::Repository>(
            tasks, environment.archiveApi(), surroundings.keychain, surroundings.resources,
            [] { return std::shared_ptr<djmax::SteamStore>(); }, kSpace1);
    });
}

// A graph dropped without close() had its repository destroyed under tasks still using it.
TEST(GraphDrop, AnUnclosedGraphEndsItsTasksBeforeWhatTheyUseGoes)
{
    testing::AppTestEnvironment surroundings;
    auto watch = std::make_shared<PartsGone>();
    std::future<void> gone = watch->gone.get_future();
    auto graph = standaloneGraph(surroundings, std::move(watch));
    djmax::Repository& repository = graph->repository();
    Latch running;
    std::atomic<bool> sawRepository { false };
    graph->scope().launch(core::Dispatchers::io(), [&] {
        running.open();
        try {
            core::delay(60'000);
        } catch (const core::Cancelled&) {
            // Still there to be read while the task ends.
            sawRepository = !repository.isClosed() && repository.storageId() == kSpace1;
            throw;
        }
    });
    ASSERT_TRUE(running.wait());

    graph.reset();

    ASSERT_EQ(gone.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(sawRepository);
    EXPECT_EQ(surroundings.escaped, 0);
}

TEST(GraphDrop, DroppingAGraphFromOneOfItsOwnTasksNeverWaitsOnItself)
{
    testing::AppTestEnvironment surroundings;
    auto watch = std::make_shared<PartsGone>();
    std::future<void> gone = watch->gone.get_future();
    std::shared_ptr<UserGameGraph> graph = standaloneGraph(surroundings, std::move(watch));
    graph->scope().launch(core::Dispatchers::io(), [&graph] { graph.reset(); });

    EXPECT_EQ(gone.wait_for(10s), std::future_status::ready);
}

TEST(GraphClose, AClosedGraphRefusesNewWork)
{
    testing::AppTestEnvironment surroundings;
    auto graph = standaloneGraph(surroundings);
    core::Scope callers { [](std::exception_ptr) {} };
    callers
        .async(core::Dispatchers::io(),
            [&] {
                graph->close();
                graph->close();
                return true;
            })
        .await();

    EXPECT_TRUE(graph->isClosed());
    EXPECT_TRUE(graph->repository().isClosed());
    std::atomic<bool> ran { false };
    const core::Job late = graph->scope().launch(core::Dispatchers::io(), [&] { ran = true; });
    EXPECT_TRUE(late.isCancelled());
    graph->repository().refresh(true);
    const auto configure = callers.async(core::Dispatchers::io(), [&] {
        graph->repository().configure("nickname", std::string("Kite"));
        return true;
    });
    EXPECT_THROW((void)configure.await(), core::InvalidState);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace app
