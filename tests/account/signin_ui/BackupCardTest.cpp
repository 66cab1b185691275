/*
 * Checks the backup card at two levels: the plain mapping from a worker's state to the card's
 * texts, and the loaded QML card over a real worker that talks to the fake account service. In the
 * scene tests, state flows from the service through the worker and the shared `place` to the
 * card's controller, and clicks travel back the same way. A test that wants to see a run in
 * progress sets `holding` before startWorker, loads the card, and calls release to let the run
 * finish. Anything that blocks is handed to run, off the main thread.
 */
#include "SignInScene.h"

#include "RepositoryHarness.h"

#include "account/backup/BackupJournal.h"
#include "account/gamebackup/GameBackup.h"
#include "account/ui/signin/BackupCardController.h"
#include "account/ui/signin/BackupCardView.h"

#include "core/AtomicDataFile.h"
#include "support/qt/RenderLooks.h"

#include <QDir>

#include <atomic>
#include <future>
#include <memory>

namespace account::ui::test {
namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

// 2024-06-01 12:34 in Shanghai.
constexpr std::int64_t kLastSuccess = 1'717'216'440'000;

TEST(BackupCardView, ShowsTheWorkersStateInTheCardsWords)
{
    EXPECT_EQ(backupCardView(backup::GameBackupState {}),
        (BackupCardView { "等待同步", "", false, std::nullopt, "立即同步" }))
        << "a new worker: no last sync, no choice";
    // The time is in milliseconds: 1,717,216,440,000 is 04:34 UTC, shown as 12:34 at UTC+8. The
    // empty local number must read "未填写" in the note, not leave a gap.
    const backup::GameBackupState running { true, kLastSuccess, "12条成长记录、4个键数成绩已同步；QQ号待选择",
        backup::QqBackupConflict { "", { "10001", 3 } } };
    EXPECT_EQ(backupCardView(running),
        (BackupCardView { running.message, "最近同步 2024-06-01 12:34", true, "本机：未填写；云端：10001", "同步中" }));
    // One millisecond after the epoch already counts as a sync, unlike the default state above,
    // whose last sync is blank. At UTC+8 it reads 08:00.
    const backup::GameBackupState noCloud { false, 1, "x", backup::QqBackupConflict { "12345", { "", 0 } } };
    EXPECT_EQ(backupCardView(noCloud).conflictNote, "本机：12345；云端：未填写");
    EXPECT_EQ(backupCardView(noCloud).lastSync, "最近同步 1970-01-01 08:00");
}

/// The card over a real worker of Alice: a repository of its own and the fake account service,
/// whose summary the test can hold to keep a run going.
class BackupCardScene : public SignInScene {
protected:
    void SetUp() override
    {
        SignInScene::SetUp();
        signInAlice();
        // The cloud holds 10001, so a local 12345 gives a conflict while a local 10001 does not.
        fake.serveBackups({ .qq = "10001",
            .qqRevision = 2,
            .intercept = [this](const RecordedRequest& request) -> std::optional<Reply> {
                // Only the backup path is held; other requests are answered as usual. The wait is
                // bounded, so a hold that is never released cannot last for ever.
                if (holding && request.path == "/v1/me/game-backups") {
                    heldFuture.wait_for(std::chrono::seconds(30));
                }
                return std::nullopt;
            } });
    }

    // The order matters: a held request is let go first, then the worker is closed and its scope
    // joined, and only then is the worker taken from the UI. `place` is a member of this fixture
    // and the UI points at it without owning it, so that pointer must be cleared before the
    // fixture goes.
    void TearDown() override
    {
        release();
        if (worker) {
            worker->close();
        }
        // The scope is joined from a helper thread, and joining that thread makes TearDown wait
        // until the worker's tasks have ended.
        std::thread([&] { graph.cancelAndJoin(); }).join();
        ui().setBackupWorker(nullptr);
        SignInScene::TearDown();
    }

    // May be called repeatedly: exchange lets only the first call after a hold through, and a
    // second set_value on the promise would throw. TearDown relies on this after a test has
    // released by itself. The hold works once per fixture, as the future stays ready afterwards.
    void release()
    {
        if (holding.exchange(false)) {
            held.set_value();
        }
    }

    /// Starts the worker with the repository loaded and, when given, a local QQ number.
    void startWorker(const std::string& localQq)
    {
        // Main never blocks: the files are read and written on a worker.
        ASSERT_TRUE(run([&] {
            if (!localQq.empty()) {
                harness.prefs().profile("DJMAX 玩家", localQq);
            }
            harness.repository().start();
            harness.awaitData([](const djmax::AppData& data) { return data.initialized && !data.busy; });
            // The journal is on disk before the worker is built on it, which is where the card's
            // "最近同步 2024-06-01 12:34" comes from.
            core::AtomicDataFile(journal()).write(
                core::bytesOf(backup::encodeBackupJournal(backup::BackupJournal { .lastSuccess = kLastSuccess })));
        }));
        AccountService* accounts = &service;
        worker = std::make_shared<gamebackup::GameBackup>([](const std::string&) {}, kAlice, harness.repository(),
            backup::BackupRemote([accounts](std::string_view path, std::string_view method,
                                     const std::optional<core::json::Value>& body) {
                return accounts->request(path, method, body, kAlice);
            }),
            [accounts]() -> std::optional<std::string> {
                // Gives the id of whoever is signed in at the time of the call, or nothing when
                // signed out.
                const auto user = accounts->state().value().user;
                return user ? std::optional(user->id) : std::nullopt;
            },
            core::AtomicDataFile(journal()));
        place.set(worker);
        // The empty deleter makes this a pointer without ownership; `place` belongs to the
        // fixture.
        ui().setBackupWorker(std::shared_ptr<const SignInUi::BackupWorker>(&place, [](const auto*) {}));
        // Started last, when the repository is loaded, the journal written and the UI connected.
        worker->start(graph);
    }

    [[nodiscard]] std::string journal() const { return (harness.home.root() / "backup-journal.json").string(); }

    bool loadCard(bool dark, QSize size, bool reduced = false, const std::string& user = kAlice)
    {
        // The root item passes the card's controller on as a property, which is how card() reaches
        // it. The card keeps 12 pixels free on each side, so a 360 wide scene gives it 336.
        const QByteArray qml = "import QtQuick\nimport Scorvane.Design\nimport Scorvane.Account.SignIn\n"
                               "Item { readonly property var controller: card.controller\n"
                               "BackupCard { id: card; x: 12; y: 12; width: parent.width - 24; userId: \""
            + QByteArray::fromStdString(user) + "\" } }";
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(dark, "silver", "#D8DFEC");
        theme.reduced = reduced;
        const bool loaded = scene.load(qml, theme, size);
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        return loaded;
    }

    // Needs a loaded scene. The controller is looked up at each call because loadCard may have
    // replaced the scene in between.
    [[nodiscard]] BackupCardController* card() const
    {
        return scene.root()->property("controller").value<BackupCardController*>();
    }

    void keepFrame(const QString& name)
    {
        const QImage frame = scene.render();
        ASSERT_FALSE(frame.isNull());
        testing_support::keepRender(frame, QStringLiteral("backup-card-") + name + QStringLiteral(".png"));
    }

    /// The card in each theme and width, as `name`.
    void renderEverywhere(const QString& name, const std::function<void()>& check)
    {
        // Four loads per name, kept for example as "backup-card-busy-dark-360.png". An ASSERT that
        // fails inside `check` leaves only that lambda, and the loop goes on.
        for (const bool dark : { true, false }) {
            for (const QSize size : { QSize(360, 420), QSize(900, 320) }) {
                ASSERT_TRUE(loadCard(dark, size));
                ASSERT_TRUE(waitFor([&] { return card()->available(); }));
                check();
                EXPECT_TRUE(drawsSomething());
                keepFrame(name + (dark ? QStringLiteral("-dark-") : QStringLiteral("-light-"))
                    + QString::number(size.width()));
            }
        }
    }

    djmax::test::RepositoryHarness harness;
    // An exception that escapes a worker's task fails the test instead of being lost.
    core::Scope graph { [](std::exception_ptr) { ADD_FAILURE() << "a task of the worker failed"; } };
    SignInUi::BackupWorker place { nullptr };
    std::shared_ptr<gamebackup::GameBackup> worker;
    std::atomic<bool> holding { false };
    std::promise<void> held;
    // Must stay below `held`, as members are initialised in the order they are declared.
    std::shared_future<void> heldFuture = held.get_future().share();
};

TEST_F(BackupCardScene, WithoutAWorkerTheCardSaysBackupIsNotOpen)
{
    ASSERT_TRUE(loadCard(true, { 360, 320 }));
    EXPECT_FALSE(card()->available());
    EXPECT_EQ(item("backup-message")->property("text").toString(),
        QStringLiteral("当前账号未开放此模块的云备份，已有资料保留。"));
    EXPECT_FALSE(shows("backup-sync"));
    EXPECT_FALSE(shows("backup-conflict"));
    keepFrame(QStringLiteral("none"));
}

TEST_F(BackupCardScene, IdleBusyAndInConflictOnBothThemesNarrowAndWide)
{
    // Set before the worker starts; otherwise its first request could pass before the hold is in
    // place.
    holding = true;
    startWorker("12345");
    // Busy: the run waits for the service.
    renderEverywhere(QStringLiteral("busy"), [&] {
        ASSERT_TRUE(waitFor([&] { return card()->busy(); }));
        EXPECT_FALSE(item("backup-sync")->isEnabled());
        EXPECT_EQ(card()->syncName(), QStringLiteral("同步中"));
        EXPECT_EQ(item("backup-last-sync")->property("text").toString(), QStringLiteral("最近同步 2024-06-01 12:34"));
    });
    // The icon turns anticlockwise while the run lasts.
    QQuickItem* icon = item("backup-sync-icon");
    ASSERT_TRUE(waitFor([&] { return icon->rotation() < -1; })) << icon->rotation();

    // In conflict: the run found another number in the cloud.
    release();
    renderEverywhere(QStringLiteral("conflict"), [&] {
        ASSERT_TRUE(waitFor([&] { return card()->conflict() && !card()->busy(); }));
        EXPECT_TRUE(shows("backup-conflict"));
        EXPECT_EQ(
            item("backup-conflict-note")->property("text").toString(), QStringLiteral("本机：12345；云端：10001"));
        EXPECT_TRUE(item("backup-keep-local")->isEnabled());
        EXPECT_EQ(item("backup-sync-icon")->rotation(), 0);
    });

    // "采用云端": idle and in step again, the cloud's number taken.
    click("backup-take-cloud");
    // Waiting for the conflict to go is not enough: the run must have ended too before the stored
    // number is read.
    ASSERT_TRUE(waitFor([&] { return !card()->conflict() && !card()->busy(); }));
    std::string taken;
    ASSERT_TRUE(run([&] { taken = harness.storedPreferences().qq; }));
    EXPECT_EQ(taken, "10001");
    renderEverywhere(QStringLiteral("idle"), [&] {
        EXPECT_FALSE(shows("backup-conflict"));
        EXPECT_TRUE(item("backup-sync")->isEnabled());
        EXPECT_EQ(card()->syncName(), QStringLiteral("立即同步"));
    });
}

TEST_F(BackupCardScene, UnderReducedMotionTheIconStandsStillButTheButtonsWait)
{
    holding = true;
    startWorker("12345");
    ASSERT_TRUE(loadCard(false, { 360, 420 }, true));
    // The run must be going first, or a still icon would prove nothing about reduced motion.
    ASSERT_TRUE(waitFor([&] { return card()->busy(); }));
    (void)scene.render();
    EXPECT_EQ(item("backup-sync-icon")->rotation(), 0);
    EXPECT_FALSE(item("backup-sync")->isEnabled());
}

TEST_F(BackupCardScene, AWorkerOfAnotherAccountIsNotShown)
{
    startWorker("");
    // The worker belongs to Alice while the card asks for another user id, so the card must act as
    // if there were no worker.
    ASSERT_TRUE(loadCard(true, { 360, 320 }, false, "b0b00000-0000-4000-8000-000000000002"));
    EXPECT_FALSE(card()->available());
    card()->sync();
}

TEST_F(BackupCardScene, APressOfSyncAsksTheWorkerForARun)
{
    // The same number on both sides: the runs change nothing that asks for another.
    startWorker("10001");
    ASSERT_TRUE(loadCard(true, { 360, 320 }));
    const QString checked = QStringLiteral("QQ已检查；确认DJMAX查分玩家后自动备份与合并");
    // The first run has to be over before requests are counted, or its own requests would land in
    // the difference below.
    ASSERT_TRUE(waitFor([&] { return card()->available() && !card()->busy() && card()->message() == checked; }));
    const std::size_t before = fake.requestsTo("GET", "/v1/me/game-backups").size();
    click("backup-sync");
    // A check goes behind the queued request: once answered, the request has run.
    std::optional<std::string> answer;
    // checkQq waits for its answer, so it runs off the main thread.
    ASSERT_TRUE(run([&] { answer = worker->checkQq(); }));
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(fake.requestsTo("GET", "/v1/me/game-backups").size(), before + 2) << "the run and the check";
}

} // namespace
} // namespace account::ui::test
