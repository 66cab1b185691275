/*
 * Follows the backup worker that belongs to a signed-in account's open graph, from its first run
 * to the sign-out that ends it, and checks that an account without the cloud backup permission
 * gets none. The tests read three sides of it: the graph's current worker, the requests recorded
 * by the fake account service, and the backup card in the account page. The worker starts and
 * stops in the background, so its presence is polled for rather than assumed.
 */
#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/gamebackup/GameBackup.h"
#include "account/gamebackup/GameBackupSlot.h"
#include "account/ui/signin/BackupCardController.h"
#include "app/ApplicationPublicChecks.h"
#include "app/RoomMount.h"
#include "app/UserGameGraph.h"
#include "djmax/data/Repository.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include <memory>
#include <string>

namespace app {
namespace {

using testing::kAlice;
using testing::RootWindow;
using testing_support::pumpUntil;

/// The open graph's backup worker, or null.
std::shared_ptr<account::gamebackup::GameBackup> workerOf(RootWindow& root)
{
    // The graph is looked up afresh on each call and held by a shared_ptr while it is read, so a
    // poll sees the change when the account signs out.
    const std::shared_ptr<UserGameGraph> graph = root.application().currentGraph();
    return graph != nullptr ? graph->backup().current() : nullptr;
}

class RoomBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        surroundings.accountService.addAccount({ kAlice, "alice@example.com", account::deriveCredential(u"pw") });
        surroundings.accountService.serveSignInFlows();
        // The cloud side already has a number, 10001, at revision 1, while the new local profile
        // has none; the first run has something to bring in.
        surroundings.accountService.serveBackups({ .qq = "10001", .qqRevision = 1 });
    }

    static void signIn(RootWindow& root)
    {
        // Waits for the room instead of the account bar, so the room's controller can be fetched
        // afterwards.
        ASSERT_TRUE(root.showsSoon("login-guest"));
        RootWindow::run([&root] { root.application().accountService().login("alice@example.com", u"pw"); });
        ASSERT_TRUE(root.showsSoon("djmax-room"));
    }

    testing::AppTestEnvironment surroundings;
};

TEST_F(RoomBackup, TheSignedInAccountsRoomsRunItsWorkerUntilItSignsOut)
{
    RootWindow root(surroundings);
    signIn(root);
    // Keeping this reference lets the test call the worker after the graph has let go of it.
    std::shared_ptr<account::gamebackup::GameBackup> worker;
    ASSERT_TRUE(pumpUntil([&] { return (worker = workerOf(root)) != nullptr; }));
    EXPECT_EQ(worker->uid(), kAlice);

    // Its first run takes the cloud's number into the empty profile.
    ASSERT_TRUE(pumpUntil(
        [&] { return root.application().currentGraph()->repository().data().value().preferences.qq == "10001"; }));

    // Entering the room reports the activity, then asks for a run: one comes after the report
    // (the first run itself when the request merged with it).
    const auto summaryAfterEntry = [&] {
        // Reads the whole request log again on each poll and goes through it in order. A summary
        // request counts only once the activity report has been seen: GET, POST is not enough,
        // GET, POST, GET is.
        const std::vector<testing_support::RecordedRequest> requests = surroundings.accountService.server().requests();
        bool entered = false;
        for (const testing_support::RecordedRequest& request : requests) {
            entered = entered || (request.method == "POST" && request.path == "/v1/activity");
            if (entered && request.method == "GET" && request.path == "/v1/me/game-backups") {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(pumpUntil(summaryAfterEntry));
    djmax::ui::DjmaxRoomController* room = RoomMount::of(root.engine())->room();
    ASSERT_NE(room, nullptr);
    root.passGuide();

    // The account centre's card shows it.
    room->go(QStringLiteral("account"));
    ASSERT_TRUE(root.showsSoon("backup-sync"));
    auto* card = root.item("backup-card")->property("controller").value<account::ui::BackupCardController*>();
    ASSERT_NE(card, nullptr);
    // The message is read only when the card is available and idle, since text shown during a run
    // could differ.
    ASSERT_TRUE(pumpUntil([&] { return card->available() && !card->busy(); }));
    EXPECT_EQ(card->message(), QStringLiteral("QQ已检查；确认DJMAX查分玩家后自动备份与合并"));

    // The home refresh's QQ part asks the worker; in step, it says nothing.
    const account::hub::PublicChecks checks
        = applicationPublicChecks(root.application(), root.application().currentGraph());
    // The check is an optional callable; it has to be set for this account before it can be called
    // below.
    ASSERT_TRUE(checks.qq);
    // Starts with a placeholder text, so that an empty result proves the check ran and answered
    // with nothing.
    std::optional<std::string> answer = "unanswered";
    RootWindow::run([&] { answer = checks.qq(); });
    EXPECT_EQ(answer, std::nullopt);

    // Signing out ends the graph, and the worker with it.
    RootWindow::run([&root] { root.application().accountService().logout(); });
    ASSERT_TRUE(root.showsSoon("account-bar-sign-in"));
    // The sign-in bar alone doesn't prove that the worker has gone, so its end is waited for
    // separately.
    ASSERT_TRUE(pumpUntil([&] { return workerOf(root) == nullptr; }));
    std::optional<std::string> closed;
    RootWindow::run([&] {
        try {
            // The old worker must refuse by throwing. The prefix added in the handler tells a
            // cancellation apart from the same text returned as an ordinary answer.
            closed = worker->checkQq();
        } catch (const core::Cancelled& cancelled) {
            closed = "cancelled: " + cancelled.message();
        }
    });
    EXPECT_EQ(closed, "cancelled: 账号已切换");
}

TEST_F(RoomBackup, AnAccountWithoutCloudBackupGetsNoWorker)
{
    // The room stays allowed and only "cloud.backup" is false, so the missing worker can't be put
    // down to a missing room.
    surroundings.accountService.addAccount(
        { "b0b00000-0000-4000-8000-000000000002", "bob@example.com", account::deriveCredential(u"pw"),
            R"({"game.djmax":true,"game.osu":true,"events.participate":true,"cloud.backup":false,)"
            R"("community.use":true,"community.post":true,"lobby.use":true})" });
    RootWindow root(surroundings);
    ASSERT_TRUE(root.showsSoon("login-guest"));
    RootWindow::run([&root] { root.application().accountService().login("bob@example.com", u"pw"); });
    ASSERT_TRUE(root.showsSoon("djmax-room"));
    djmax::ui::DjmaxRoomController* room = RoomMount::of(root.engine())->room();
    root.passGuide();
    room->go(QStringLiteral("account"));
    ASSERT_TRUE(root.showsSoon("backup-card"));
    // The card is still shown to this account; it is its controller that reports the backup as
    // unavailable.
    auto* card = root.item("backup-card")->property("controller").value<account::ui::BackupCardController*>();
    ASSERT_NE(card, nullptr);
    // Once the service's switches are in (before them, an empty policy refuses nothing).
    EXPECT_TRUE(pumpUntil([&] { return !card->available() && workerOf(root) == nullptr; }));
    // The user is told that the backup isn't open to the account and that existing data is kept.
    EXPECT_EQ(root.item("backup-message")->property("text").toString(),
        QStringLiteral("当前账号未开放此模块的云备份，已有资料保留。"));
}

} // namespace
} // namespace app
