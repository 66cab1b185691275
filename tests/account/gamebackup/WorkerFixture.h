#pragma once

#include "RepositoryHarness.h"
#include "account/AccountTestSupport.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/backup/BackupJournal.h"
#include "account/backup/BackupProtocol.h"
#include "account/gamebackup/BackupObject.h"
#include "account/gamebackup/GameBackup.h"

#include "core/Deflater.h"
#include "core/Digest.h"
#include "core/Inflater.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/json/Value.h"
#include "djmax/data/DjmaxBackupDocument.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/TestClock.h"
#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace account::gamebackup::test {

using testing_support::FakeAccountService;

/// A backup worker of Alice over a repository of its own (the data tests' harness, player "Kite"
/// 4242 on a fake archive) and the fake account service, signed in for real. The worker's graph
/// scope runs on a test clock that only the test moves; its remote records when each summary was
/// asked for, on that clock's monotonic time.
class WorkerFixture : public ::testing::Test {
protected:
    WorkerFixture()
    {
        fake.addAccount({ account::test::kAlice, "alice@example.com", deriveCredential(u"pw") });
        fake.serveBackups({});
    }

    ~WorkerFixture() override
    {
        if (worker) {
            worker->close();
        }
        graph.cancelAndJoin();
        callers.reset();
        EXPECT_EQ(escaped.load(), 0) << "a task of the worker failed";
    }

    /// `body` on a worker thread, the way the app calls the service.
    template <class Body> auto run(Body body) { return callers->run(std::move(body)); }

    void signIn()
    {
        run([&] {
            service.login("alice@example.com", u"pw");
            return true;
        });
    }

    /// The repository loaded, without a player.
    void loadEmpty()
    {
        harness.repository().start();
        harness.awaitData([](const djmax::AppData& data) { return data.initialized && !data.busy; });
    }

    /// The repository loaded with Kite confirmed by one refresh of every key mode.
    void loadKite()
    {
        harness.configureKite(djmax::test::kArchiveUser);
        served = harness.serveKite();
        harness.repository().start();
        harness.awaitConfirmations(1);
    }

    /// Builds the worker (not started), journal in the home's data folder.
    GameBackup& build()
    {
        AccountService* accounts = &service;
        worker = std::make_shared<GameBackup>([this](const std::string& qq) { forgotten.push_back(qq); },
            account::test::kAlice, harness.repository(),
            backup::BackupRemote([this, accounts](std::string_view path, std::string_view method,
                                     const std::optional<core::json::Value>& body) {
                if (path == backup::BACKUP_SUMMARY_PATH && method == "GET") {
                    {
                        std::lock_guard hold(mutex);
                        summaries.push_back(clock.monotonicMillis());
                    }
                    if (offline) {
                        throw AccountError("账号服务连接中断（REQUEST-IO）");
                    }
                }
                return accounts->request(path, method, body, account::test::kAlice);
            }),
            [accounts]() -> std::optional<std::string> {
                const auto user = accounts->state().value().user;
                return user ? std::optional(user->id) : std::nullopt;
            },
            core::AtomicDataFile(journalPath()));
        return *worker;
    }

    /// Builds and starts the worker.
    GameBackup& started()
    {
        build().start(graph);
        return *worker;
    }

    [[nodiscard]] std::string journalPath() const { return (harness.home.root() / "qz-game-backup.json").string(); }

    /// Moves the worker's clock from one wake-up to the next until `done` holds; false after 20 s
    /// of real time (longer in a sanitizer build).
    bool drive(const std::function<bool()>& done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + testing_support::waitLimit(std::chrono::seconds(20));
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            const std::optional<std::int64_t> next = clock.awaitNextDeadline(std::chrono::milliseconds(5));
            // The wait may have begun after the work the test waits for ended.
            if (next && !done()) {
                clock.advanceBy(*next - clock.monotonicMillis());
            }
        }
        return true;
    }

    /// Drives the clock until the state satisfies `done`.
    bool driveUntilState(const std::function<bool(const backup::GameBackupState&)>& done)
    {
        return drive([&] { return done(worker->state().value()); });
    }

    /// A QQ check asked on a worker thread while the test drives the clock; its answer, or the
    /// text of its failure prefixed "failed: ", or "cancelled: " and the cancellation's message.
    std::string checkQq()
    {
        std::future<std::string> answer = std::async(std::launch::async, [this] {
            try {
                const std::optional<std::string> text = worker->checkQq();
                return text ? *text : std::string("none");
            } catch (const core::Cancelled& cancelled) {
                return "cancelled: " + cancelled.message();
            } catch (const std::exception& failure) {
                return "failed: " + std::string(failure.what());
            }
        });
        EXPECT_TRUE(drive([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return answer.get();
    }

    /// How many summaries were asked for so far.
    [[nodiscard]] std::size_t summaryCount()
    {
        std::lock_guard hold(mutex);
        return summaries.size();
    }

    [[nodiscard]] std::vector<std::int64_t> summaryTimes()
    {
        std::lock_guard hold(mutex);
        return summaries;
    }

    /// The journal file as stored.
    [[nodiscard]] backup::BackupJournal storedJournal() const
    {
        return backup::decodeBackupJournal(core::textOf(core::AtomicDataFile(journalPath()).read()));
    }

    /// The cloud object of `document`, as another device uploaded it.
    static FakeAccountService::CloudObject cloudObject(const djmax::DjmaxBackupDocument& document)
    {
        return { encodeBackup(document), document.kind, document.button, document.queriedAt };
    }

    djmax::test::RepositoryHarness harness;
    FakeAccountService fake;
    testing_support::TestClock clock { testing_support::TestClock::defaultWallMillis, 1'000'000 };
    testing_support::InMemoryKeychainStore keychain;
    AccountService service { account::test::transportTo(fake),
        SessionVault(keychain, "test.gamebackup-session", (harness.home.root() / "account.marker").string()), keychain,
        clock };
    std::unique_ptr<account::test::Callers> callers = std::make_unique<account::test::Callers>(clock);
    std::atomic<int> escaped { 0 };
    core::Scope graph { [this](std::exception_ptr) { ++escaped; }, clock };
    std::shared_ptr<GameBackup> worker;
    std::vector<djmax::Snapshot> served;
    std::vector<std::string> forgotten;
    std::mutex mutex;
    std::vector<std::int64_t> summaries;
    /// While set, the summary fails as the transport fails when the connection breaks.
    std::atomic<bool> offline { false };
};

} // namespace account::gamebackup::test
