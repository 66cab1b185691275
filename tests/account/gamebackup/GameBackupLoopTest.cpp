#include "WorkerFixture.h"

#include "account/gamebackup/QqCheckReply.h"

#include "core/async/Cancelled.h"
#include "support/KilledWriter.h"
#include "support/Reply.h"

#include <future>

namespace account::gamebackup::test {
namespace {

using testing_support::jsonReply;
using testing_support::RecordedRequest;
using testing_support::Reply;

constexpr const char* kSummary = "/v1/me/game-backups";

bool isSummary(const RecordedRequest& request)
{
    return request.method == "GET" && request.path == kSummary;
}

class GameBackupLoop : public WorkerFixture {
protected:
    void SetUp() override
    {
        signIn();
        loadEmpty();
    }

    /// Gaps between consecutive summaries.
    std::vector<std::int64_t> gaps()
    {
        const std::vector<std::int64_t> times = summaryTimes();
        std::vector<std::int64_t> between;
        for (std::size_t i = 1; i < times.size(); ++i) {
            between.push_back(times[i] - times[i - 1]);
        }
        return between;
    }

    /// Until `count` summaries were asked for and the worker has settled after the last one.
    bool driveUntilSummaries(std::size_t count)
    {
        return drive([&] { return summaryCount() >= count && !worker->state().value().busy; });
    }
};

TEST_F(GameBackupLoop, RequestsMadeBeforeTheLoopTakesOneMakeOneSynchronisation)
{
    build();
    for (int i = 0; i < 10; ++i) {
        worker->sync();
    }
    worker->start(graph);
    // A check goes behind whatever is queued, so its answer means the queue was worked through.
    EXPECT_EQ(checkQq(), "none");
    EXPECT_EQ(summaryCount(), 2u) << "one synchronisation and the check";
}

TEST_F(GameBackupLoop, ARequestDuringARunMakesExactlyOneMoreAfterIt)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> seen { 0 };
    fake.serveBackups({ .intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        if (isSummary(request) && seen++ == 0) {
            released.wait_for(std::chrono::seconds(10));
        }
        return std::nullopt;
    } });
    started();
    ASSERT_TRUE(drive([&] { return seen.load() == 1; }));
    EXPECT_TRUE(worker->state().value().busy);
    for (int i = 0; i < 5; ++i) {
        worker->sync();
    }
    release.set_value();
    EXPECT_EQ(checkQq(), "none");
    EXPECT_EQ(summaryCount(), 3u) << "the first run, one more, and the check";
}

TEST_F(GameBackupLoop, ChecksAskedWhileOneIsPendingShareItsOneProfileCommand)
{
    run([&] {
        harness.repository().prefs().restoreQq("", "12345");
        return true;
    });
    harness.awaitData([](const djmax::AppData& data) { return data.preferences.qq == "12345"; });
    fake.serveBackups({ .qq = "10001", .qqRevision = 2 });
    started();
    ASSERT_TRUE(driveUntilState([](const auto& state) { return state.conflict.has_value() && !state.busy; }));
    const std::size_t before = summaryCount();

    const std::shared_ptr<QqCheckReply> first = worker->askQq();
    const std::shared_ptr<QqCheckReply> second = worker->askQq();
    EXPECT_EQ(first, second);
    std::future<std::optional<std::string>> a = std::async(std::launch::async, [&] { return first->await(); });
    std::future<std::optional<std::string>> b = std::async(std::launch::async, [&] { return second->await(); });
    ASSERT_TRUE(drive([&] { return first->isCompleted(); }));
    EXPECT_EQ(a.get(), "QQ与云端不同，请在账号中心选择保留哪份");
    EXPECT_EQ(b.get(), "QQ与云端不同，请在账号中心选择保留哪份");
    EXPECT_EQ(summaryCount(), before + 1) << "one Profile command";
    // Once answered, the next check is a new one.
    EXPECT_NE(worker->askQq(), first);
}

TEST_F(GameBackupLoop, AfterCloseChecksAnswerAtOnceAndRequestsAreDropped)
{
    started();
    worker->close();
    EXPECT_EQ(worker->checkQq(), "QQ同步暂不可用");
    worker->sync();
    worker->resolve(true);
    EXPECT_THROW(worker->start(graph), core::InvalidState);
}

TEST_F(GameBackupLoop, ClosingCancelsACheckStillWaiting)
{
    build();
    const std::shared_ptr<QqCheckReply> waiting = worker->askQq();
    worker->close();
    EXPECT_THROW(static_cast<void>(waiting->await()), core::Cancelled);
}

TEST_F(GameBackupLoop, ResolveWithoutAConflictPostsNothing)
{
    started();
    ASSERT_TRUE(driveUntilSummaries(1));
    worker->resolve(true);
    EXPECT_EQ(checkQq(), "none");
    EXPECT_EQ(summaryCount(), 2u) << "the first run and the check, no Resolve";
}

TEST_F(GameBackupLoop, FailuresAreRetriedWithADoublingDelayThatSuccessResets)
{
    offline = true;
    const std::int64_t startedAt = clock.monotonicMillis();
    started();
    ASSERT_TRUE(driveUntilSummaries(9));
    EXPECT_EQ(summaryTimes().front() - startedAt, 750);
    EXPECT_EQ(gaps(), (std::vector<std::int64_t> { 5'750, 10'750, 20'750, 40'750, 80'750, 160'750, 300'750, 300'750 }));
    EXPECT_EQ(worker->state().value().message, "账号服务连接中断（REQUEST-IO）；本机数据已保留，将自动重试");

    offline = false;
    ASSERT_TRUE(driveUntilSummaries(10));
    EXPECT_EQ(gaps().back(), 300'750);
    EXPECT_EQ(worker->state().value().message, "QQ已检查；确认DJMAX查分玩家后自动备份与合并");

    // After a success a request runs after the debounce alone, and the next failure waits 5 s again.
    offline = true;
    const std::int64_t askedAt = clock.monotonicMillis();
    worker->sync();
    ASSERT_TRUE(driveUntilSummaries(12));
    EXPECT_EQ(summaryTimes()[10] - askedAt, 750);
    EXPECT_EQ(gaps().back(), 5'750);
}

TEST_F(GameBackupLoop, TheServicesRetryAfterHoldsBackTheNextCommand)
{
    struct Case {
        const char* name;
        bool check;
        std::int64_t retryAfterSeconds;
        std::int64_t expectedGap;
    };
    // A failed Sync retries by itself after the larger of its back-off and the service's wait; a
    // failed check schedules nothing, but the next command still waits for the service.
    const Case cases[] = {
        { "sync", false, 600, 600'750 },
        { "check", true, 60, 60'000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> refused { 0 };
        std::atomic<bool> armed { !c.check };
        fake.serveBackups({ .intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
            if (isSummary(request) && armed && refused++ == 0) {
                return jsonReply(429, R"({"detail":"操作频繁，请稍后再试"})")
                    .withHeader("Retry-After", std::to_string(c.retryAfterSeconds));
            }
            return std::nullopt;
        } });
        summaries.clear();
        started();
        if (!c.check) {
            ASSERT_TRUE(driveUntilSummaries(2));
            EXPECT_EQ(gaps(), (std::vector<std::int64_t> { c.expectedGap }));
        } else {
            ASSERT_TRUE(driveUntilSummaries(1));
            armed = true;
            EXPECT_EQ(checkQq(), "操作频繁，请稍后再试");
            EXPECT_EQ(worker->state().value().message, "QQ同步暂未完成，本机数据保留；可稍后下拉重试");
            const std::int64_t failedAt = summaryTimes().back();
            worker->sync();
            ASSERT_TRUE(driveUntilSummaries(3));
            EXPECT_EQ(summaryTimes().back() - failedAt, c.expectedGap);
        }
        worker->close();
        graph.cancelAndJoin();
        graph = core::Scope([this](std::exception_ptr) { ++escaped; }, clock);
    }
}

TEST_F(GameBackupLoop, AWallClockSetBackKeepsTheRetryAtItsMonotonicTime)
{
    offline = true;
    started();
    ASSERT_TRUE(driveUntilSummaries(1));
    offline = false;
    clock.setWallMillis(clock.wallMillis() - 86'400'000);
    ASSERT_TRUE(driveUntilSummaries(2));
    EXPECT_EQ(gaps(), (std::vector<std::int64_t> { 5'750 }));
}

TEST_F(GameBackupLoop, TheJournalSetsTheLastSuccessAndADamagedOneStartsAfresh)
{
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::int64_t lastSuccess;
        const char* message;
    };
    const Case cases[] = {
        { "missing", std::nullopt, 0, "等待同步" },
        { "kept", R"({"lastSuccess":1700000000000,"future":true})", 1'700'000'000'000, "等待同步" },
        { "too large", std::string(65'537, ' '), 0, "已重新准备备份状态，原始游戏数据保留；QQ差异会再次询问" },
        { "not JSON", "{", 0, "已重新准备备份状态，原始游戏数据保留；QQ差异会再次询问" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(journalPath());
        if (c.file) {
            core::AtomicDataFile(journalPath()).write(core::bytesOf(*c.file));
        }
        started();
        // The loop has read its journal once it waits out the debounce of its first command.
        ASSERT_TRUE(clock.awaitNextDeadline(std::chrono::seconds(10)).has_value());
        const backup::GameBackupState state = worker->state().value();
        EXPECT_EQ(state.lastSuccess, c.lastSuccess);
        EXPECT_EQ(state.message, c.message);
        worker->close();
        graph.cancelAndJoin();
        graph = core::Scope([this](std::exception_ptr) { ++escaped; }, clock);
    }
}

TEST_F(GameBackupLoop, AnotherAccountStopsTheWorker)
{
    build();
    const std::shared_ptr<QqCheckReply> queued = worker->askQq();
    run([&] {
        service.logout();
        return true;
    });
    EXPECT_THROW(static_cast<void>(worker->checkQq()), core::Cancelled);
    worker->start(graph);
    // The queued check meets the change when the loop takes it, and the loop ends there.
    ASSERT_TRUE(drive([&] { return queued->isCompleted(); }));
    try {
        static_cast<void>(queued->await());
        ADD_FAILURE() << "answered";
    } catch (const core::Cancelled& cancelled) {
        EXPECT_EQ(cancelled.message(), "账号已切换");
    }
    EXPECT_EQ(summaryCount(), 0u);
    EXPECT_FALSE(worker->state().value().busy);
}

TEST_F(GameBackupLoop, AKillDuringAJournalSaveLeavesTheLastJournalOrTheNext)
{
    GameBackup& backup = build();
    const auto journal = [](std::int64_t n) {
        const std::string qq = std::to_string(10'000 + n);
        return backup::BackupJournal { qq, qq, n, n * 1'000 };
    };
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        const std::int64_t saved
            = testing_support::killDuringWrites([&](std::int64_t n) { backup.saveJournal(journal(n)); }, seed);
        const backup::BackupJournal stored = storedJournal();
        EXPECT_TRUE(stored == journal(saved) || stored == journal(saved + 1)) << seed << ": " << stored.qqRevision;
    }
}

} // namespace
} // namespace account::gamebackup::test
