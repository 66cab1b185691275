#include "WorkerFixture.h"

#include "djmax/domain/Snapshot.h"
#include "support/Reply.h"

#include <future>

namespace account::gamebackup::test {
namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

constexpr std::int64_t kDay = 86'400'000;

/// Kite's history point of key mode `button` from `daysAgo` days before the served snapshot.
djmax::DjmaxBackupDocument earlierPoint(const djmax::Snapshot& snapshot, std::int64_t daysAgo)
{
    djmax::Snapshot earlier = snapshot;
    earlier.queriedAt -= daysAgo * kDay;
    return djmax::DjmaxBackupDocument::fromHistory(djmax::Snapshot::toCurveSnapshot(earlier));
}

class GameBackupSync : public WorkerFixture {
protected:
    void SetUp() override { signIn(); }

    [[nodiscard]] std::size_t localHistory() { return harness.repository().data().value().histories->size(); }

    /// Kite's stored snapshots, one per key mode.
    std::vector<djmax::Snapshot> storedSnapshots()
    {
        std::vector<djmax::Snapshot> snapshots;
        for (const auto& [button, snapshot] : harness.repository().data().value().snapshots) {
            snapshots.push_back(*snapshot);
        }
        return snapshots;
    }

    /// Runs until the state's message satisfies `done`, and the run has ended.
    bool settleOn(const std::function<bool(const std::string&)>& done)
    {
        return driveUntilState(
            [&](const backup::GameBackupState& state) { return !state.busy && done(state.message); });
    }

    bool settleOnMessage(const std::string& message)
    {
        return settleOn([&](const std::string& text) { return text == message; });
    }

    /// The local documents of Kite now.
    std::vector<djmax::DjmaxBackupDocument> localDocuments()
    {
        return run([&] { return harness.repository().backupDocuments(djmax::test::kArchiveUser); });
    }

    void setLocalQq(const std::string& expected, const std::string& qq)
    {
        run([&] {
            harness.repository().prefs().restoreQq(expected, qq);
            return true;
        });
        harness.awaitData([&](const djmax::AppData& data) { return data.preferences.qq == qq; });
    }
};

TEST_F(GameBackupSync, BeforeTheRecordsLoadASyncWaitsAndACheckIsRefused)
{
    // The repository never starts.
    started();
    ASSERT_TRUE(settleOnMessage("等待本机资料就绪"));
    EXPECT_EQ(checkQq(), "本机资料尚未就绪，请稍后重试");
    EXPECT_EQ(summaryCount(), 0u);
    EXPECT_EQ(fake.requestsTo("GET", "/v1/me/game-backups").size(), 0u);
}

TEST_F(GameBackupSync, AProfileWithoutANumberTakesTheCloudsAndRemembersIt)
{
    loadEmpty();
    fake.serveBackups({ .qq = "10001", .qqRevision = 3 });
    started();
    ASSERT_TRUE(settleOnMessage("QQ已检查；确认DJMAX查分玩家后自动备份与合并"));
    EXPECT_EQ(harness.storedPreferences().qq, "10001");
    EXPECT_EQ(storedJournal(), (backup::BackupJournal { "10001", "10001", 3, 0 }));
    EXPECT_EQ(worker->state().value().lastSuccess, 0) << "no records were synchronised";
    EXPECT_EQ(fake.requestsTo("PUT", "/v1/me/game-backups/qq").size(), 0u);
}

TEST_F(GameBackupSync, TheQqStepFollowsTheRuleAndTheUsersChoice)
{
    loadEmpty();
    setLocalQq("", "12345");
    fake.serveBackups({ .qq = "10001", .qqRevision = 2 });
    started();
    ASSERT_TRUE(driveUntilState([](const auto& state) { return state.conflict.has_value() && !state.busy; }));
    EXPECT_EQ(*worker->state().value().conflict, (backup::QqBackupConflict { "12345", { "10001", 2 } }));
    EXPECT_EQ(checkQq(), "QQ与云端不同，请在账号中心选择保留哪份");
    EXPECT_EQ(worker->state().value().message, "QQ与云端不同，请在账号中心选择");

    // "采用本机": saved with the revision the user saw.
    worker->resolve(true);
    ASSERT_TRUE(driveUntilState([](const auto& state) { return !state.conflict && !state.busy; }));
    const std::vector<RecordedRequest> saves = fake.requestsTo("PUT", "/v1/me/game-backups/qq");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].body, R"({"qq":"12345","expected_revision":2})");
    EXPECT_EQ(fake.cloudQq(), (std::pair<std::string, std::int64_t> { "12345", 3 }));
    EXPECT_EQ(storedJournal(), (backup::BackupJournal { "12345", "12345", 3, 0 }));

    // Another device changes it: a conflict again, and "采用云端" takes the cloud's number.
    fake.setCloudQq("10002");
    worker->sync();
    ASSERT_TRUE(driveUntilState([](const auto& state) { return state.conflict.has_value() && !state.busy; }));
    worker->resolve(false);
    ASSERT_TRUE(driveUntilState([](const auto& state) { return !state.conflict && !state.busy; }));
    EXPECT_EQ(harness.storedPreferences().qq, "10002");
    EXPECT_EQ(forgotten, (std::vector<std::string> { "12345" })) << "the replaced number's avatar goes";
    EXPECT_EQ(storedJournal(), (backup::BackupJournal { "10002", "10002", 4, 0 }));
}

TEST_F(GameBackupSync, AChoiceBetweenNumbersNoLongerShownIsAskedAgainAndTheRecordsStillRun)
{
    loadKite();
    setLocalQq("", "12345");
    fake.serveBackups({ .qq = "10001", .qqRevision = 2 });
    build();
    const backup::QqBackupConflict shown { "12345", { "10001", 2 } };
    setLocalQq("12345", "67890");

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> indexAsked { false };
    fake.serveBackups(
        { .qq = "10001", .qqRevision = 2, .intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
             if (request.path.find("/index/") != std::string::npos && !indexAsked.exchange(true)) {
                 released.wait_for(std::chrono::seconds(10));
             }
             return std::nullopt;
         } });
    std::future<void> resolved = std::async(std::launch::async, [&] {
        run([&] {
            worker->synchronize(ResolveCommand { shown, true });
            return true;
        });
    });
    ASSERT_TRUE(drive([&] { return indexAsked.load(); }));
    const backup::GameBackupState during = worker->state().value();
    EXPECT_EQ(during.message, "QQ号已变化，请重新选择");
    EXPECT_EQ(during.conflict, (backup::QqBackupConflict { "67890", { "10001", 2 } }));
    release.set_value();
    resolved.get();
    EXPECT_EQ(fake.requestsTo("PUT", "/v1/me/game-backups/qq").size(), 0u) << "the answer was dropped";
    const backup::GameBackupState after = worker->state().value();
    EXPECT_GT(after.lastSuccess, 0) << "the records step ran";
    EXPECT_TRUE(after.message.ends_with("；QQ号待选择")) << after.message;
}

TEST_F(GameBackupSync, DemoDataIsNotBackedUp)
{
    harness.prefs().demoMode(true);
    loadEmpty();
    started();
    ASSERT_TRUE(settleOnMessage("演示数据不备份；QQ已检查"));
    EXPECT_EQ(storedJournal().lastSuccess, 0);
}

TEST_F(GameBackupSync, RestoresWhatTheDeviceLacksAndUploadsWhatTheCloudLacks)
{
    loadKite();
    const std::size_t before = localHistory();
    std::vector<FakeAccountService::CloudObject> cloud;
    for (const djmax::Snapshot& snapshot : storedSnapshots()) {
        cloud.push_back(cloudObject(earlierPoint(snapshot, 2)));
        cloud.push_back(cloudObject(earlierPoint(snapshot, 1)));
    }
    std::vector<std::string> log;
    std::mutex logMutex;
    fake.serveBackups(
        { .players = { { djmax::test::kArchiveUser, cloud } }, .pageSize = 3, .log = [&](const std::string& line) {
             std::lock_guard hold(logMutex);
             log.push_back(line);
         } });
    started();
    ASSERT_TRUE(settleOn([](const std::string& text) { return text.ends_with("个键数成绩已同步；QQ已同步"); }));

    EXPECT_EQ(localHistory(), before + 8);
    const std::vector<djmax::DjmaxBackupDocument> documents = localDocuments();
    const std::size_t histories = static_cast<std::size_t>(
        std::count_if(documents.begin(), documents.end(), [](const auto& d) { return d.kind == "history"; }));
    EXPECT_EQ(worker->state().value().message, std::to_string(histories) + "条成长记录、4个键数成绩已同步；QQ已同步");
    // The cloud holds every local document now, each once.
    const std::vector<FakeAccountService::CloudObject> stored = fake.cloudObjects(djmax::test::kArchiveUser);
    EXPECT_EQ(stored.size(), documents.size());
    for (const djmax::DjmaxBackupDocument& document : documents) {
        const core::Bytes object = encodeBackup(document);
        EXPECT_EQ(std::count_if(stored.begin(), stored.end(), [&](const auto& o) { return o.bytes == object; }), 1);
    }
    EXPECT_EQ(log.size(), documents.size() - cloud.size());
    EXPECT_GT(worker->state().value().lastSuccess, 0);
    EXPECT_EQ(storedJournal().lastSuccess, worker->state().value().lastSuccess);

    // The restore itself asks for a run, which finds nothing left to move; so does any later one.
    EXPECT_EQ(checkQq(), "none");
    const auto partRequests = [&] {
        std::size_t parts = 0;
        for (const RecordedRequest& request : fake.server().requests()) {
            parts += request.path.find("/parts/") != std::string::npos ? 1 : 0;
        }
        return parts;
    };
    const std::size_t moved = partRequests();
    worker->sync();
    EXPECT_EQ(checkQq(), "none");
    EXPECT_EQ(partRequests(), moved);
    EXPECT_EQ(fake.cloudObjects(djmax::test::kArchiveUser).size(), documents.size());
}

TEST_F(GameBackupSync, AnUploadTheServiceEndsEarlySendsOnePartAndNoCommit)
{
    loadKite();
    fake.serveBackups({ .completeUploads = true });
    started();
    ASSERT_TRUE(settleOn([](const std::string& text) { return text.ends_with("；QQ已同步"); }));
    const std::vector<RecordedRequest> requests = fake.server().requests();
    std::size_t puts = 0;
    std::size_t commits = 0;
    for (const RecordedRequest& request : requests) {
        puts += request.method == "PUT" && request.path.find("/parts/") != std::string::npos ? 1 : 0;
        commits += request.path.ends_with("/commit") ? 1 : 0;
    }
    EXPECT_EQ(puts, localDocuments().size());
    EXPECT_EQ(commits, 0u);
}

TEST_F(GameBackupSync, ADownloadThatFailsAnyTestRestoresNothing)
{
    loadKite();
    const djmax::Snapshot snapshot = storedSnapshots().front();
    const FakeAccountService::CloudObject fine = cloudObject(earlierPoint(snapshot, 3));
    const djmax::DjmaxBackupDocument olderSnapshot = [&] {
        djmax::Snapshot older = snapshot;
        older.queriedAt -= kDay;
        return djmax::DjmaxBackupDocument::fromSnapshot(older);
    }();
    const auto withObject = [&](FakeAccountService::CloudObject object) {
        return FakeAccountService::CloudBackups { .players = { { djmax::test::kArchiveUser, { fine, object } } } };
    };
    FakeAccountService::CloudObject otherTime = cloudObject(olderSnapshot);
    otherTime.queriedAt += 1;
    FakeAccountService::CloudObject trailing = cloudObject(olderSnapshot);
    trailing.bytes.push_back(0);
    FakeAccountService::CloudObject badPart = cloudObject(olderSnapshot);
    badPart.firstPartData = "*not base64*";
    FakeAccountService::CloudObject otherBytes = cloudObject(olderSnapshot);
    otherBytes.servedBytes = otherBytes.bytes;
    otherBytes.servedBytes->back() ^= 0x01;
    FakeAccountService::CloudObject bomb { core::compressBytes(
                                               core::Bytes(4'194'305, ' '), core::CompressionFormat::Gzip),
        "snapshot", 4, olderSnapshot.queriedAt };
    FakeAccountService::CloudBackups moved = withObject(cloudObject(olderSnapshot));
    moved.changeAfter = 1;
    moved.laterRevision = 9;
    FakeAccountService::CloudBackups movedBetweenPages = withObject(cloudObject(olderSnapshot));
    movedBetweenPages.pageSize = 1;
    movedBetweenPages.laterPagesRevision = 2;

    struct Case {
        const char* name;
        FakeAccountService::CloudBackups cloud;
        const char* text;
    };
    const Case cases[] = {
        { "snapshot of another time than its entry", withObject(otherTime), "云备份身份不符" },
        { "summary revision moved after the downloads", moved, "云备份已更新，请重试" },
        { "index revision moved between pages", movedBetweenPages, "云备份已变化，请重试" },
        { "one byte after the member", withObject(trailing), "备份编码无效" },
        { "a part that is not Base64", withObject(badPart), "备份编码无效" },
        { "bytes of another digest", withObject(otherBytes), "云备份摘要不符，本机数据未修改" },
        { "inflating past 4 MiB", withObject(bomb), "云备份解压大小超限" },
    };
    const std::size_t before = localHistory();
    const djmax::AppData data = harness.repository().data().value();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.serveBackups(c.cloud);
        started();
        const std::string expected = std::string(c.text) + "；本机数据已保留，将自动重试";
        ASSERT_TRUE(settleOnMessage(expected)) << worker->state().value().message;
        EXPECT_EQ(localHistory(), before);
        EXPECT_EQ(harness.repository().data().value().snapshots, data.snapshots);
        EXPECT_EQ(
            fake.requestsTo("PUT", "/v1/me/game-backups/djmax/4242/objects/" + core::sha256Hex(fine.bytes) + "/parts/0")
                .size(),
            0u)
            << "nothing uploaded";
        worker->close();
        graph.cancelAndJoin();
        graph = core::Scope([this](std::exception_ptr) { ++escaped; }, clock);
    }
}

TEST_F(GameBackupSync, AStaleSaveOfTheNumberIsRefusedAndKeepsTheJournal)
{
    loadEmpty();
    setLocalQq("", "12345");
    std::atomic<bool> movedOn { false };
    fake.serveBackups({ .intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        // Another device saves its number between this device's summary and its save.
        if (request.method == "PUT" && !movedOn.exchange(true)) {
            fake.setCloudQq("10001");
        }
        return std::nullopt;
    } });
    started();
    ASSERT_TRUE(settleOnMessage("云端QQ已在其他设备更新，请重新同步；本机数据已保留，将自动重试"));
    EXPECT_FALSE(std::filesystem::exists(journalPath()));
    EXPECT_FALSE(worker->state().value().conflict.has_value());
    // The retry meets the new cloud number and asks the user.
    ASSERT_TRUE(driveUntilState([](const auto& state) { return state.conflict.has_value() && !state.busy; }));
    EXPECT_EQ(*worker->state().value().conflict, (backup::QqBackupConflict { "12345", { "10001", 1 } }));
}

TEST_F(GameBackupSync, ARefreshThatAddsHistoryIsUploadedByItself)
{
    loadKite();
    started();
    ASSERT_TRUE(settleOn([](const std::string& text) { return text.ends_with("；QQ已同步"); }));
    const std::size_t stored = fake.cloudObjects(djmax::test::kArchiveUser).size();

    // A new refresh with a changed score adds history and replaces snapshots; the trigger sees it.
    harness.clock.advanceBy(60'000);
    harness.serveKite(99.9);
    static_cast<void>(harness.refreshNow());
    ASSERT_TRUE(drive([&] { return fake.cloudObjects(djmax::test::kArchiveUser).size() > stored; }));
    ASSERT_TRUE(settleOn([](const std::string& text) { return text.ends_with("；QQ已同步"); }));
    EXPECT_EQ(fake.cloudObjects(djmax::test::kArchiveUser).size(), localDocuments().size() + 4)
        << "the earlier snapshots stay in the cloud";
}

} // namespace
} // namespace account::gamebackup::test
