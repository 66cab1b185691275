#pragma once

#include "ArchivePlayer.h"
#include "fixtures/archive/FakeArchive.h"

#include "djmax/data/AppData.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/PreferenceStore.h"
#include "djmax/data/Repository.h"

#include "core/async/Dispatcher.h"
#include "core/async/EventFlow.h"
#include "core/async/Scope.h"
#include "core/async/StateFlow.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace djmax::test {

/// Runs every task at once on the thread that posts it.
class InlineDispatcher final : public core::Dispatcher {
public:
    void post(std::function<void()> task) override { task(); }
};

/// The first value of `flow`, from now on, for which `done` holds; none after 10 s.
template <class T>
std::optional<T> awaitValue(const core::StateFlow<T>& flow, const std::function<bool(const T&)>& done)
{
    struct Waiter {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<T> found;
    };
    auto waiter = std::make_shared<Waiter>();
    InlineDispatcher inlineDispatcher;
    core::Subscription subscription = flow.subscribe(inlineDispatcher, [waiter, done](const T& value) {
        if (!done(value)) {
            return;
        }
        std::lock_guard lock(waiter->mutex);
        if (!waiter->found) {
            waiter->found = value;
            waiter->changed.notify_all();
        }
    });
    std::unique_lock lock(waiter->mutex);
    waiter->changed.wait_for(lock, std::chrono::seconds(10), [&] { return waiter->found.has_value(); });
    return waiter->found;
}

/// A repository of one data space in a temporary home, talking to a fake archive, with a test
/// clock, an in-memory secret store and the source tree's shipped files. The test thread is no
/// Main, so it may call the blocking operations directly.
class RepositoryHarness {
public:
    /// Reads the shipped files from `resourcesDirectory`, the source tree's by default.
    explicit RepositoryHarness(
        std::string storageId = {}, const std::string& resourcesDirectory = SCORVANE_SOURCE_DIR "/resources");
    ~RepositoryHarness();
    RepositoryHarness(const RepositoryHarness&) = delete;
    RepositoryHarness& operator=(const RepositoryHarness&) = delete;

    [[nodiscard]] Repository& repository() { return *repository_; }
    /// The data space's preference file, for arranging it before start and reading it after.
    [[nodiscard]] PreferenceStore& prefs() { return prefs_; }
    [[nodiscard]] const std::string& storageId() const { return storageId_; }

    /// Ends the repository (its tasks cancelled and joined) and builds a new one over the same files.
    void rebuild();
    /// Ends the repository and its tasks for good.
    void shutdown();

    /// The first published value, from now on, for which `done` holds; fails the test after 10 s.
    AppData awaitData(const std::function<bool(const AppData&)>& done);
    /// Waits until a refresh has confirmed the player `count` times since the last configuration and
    /// has settled.
    AppData awaitConfirmations(std::int64_t count);
    /// Waits until a refresh has published `error` and has settled.
    AppData awaitError(const std::string& error);
    /// Runs a refresh of every key mode to its end, the way the refresh button starts one, and returns
    /// the settled state. Throws the refresh's ArchiveException.
    AppData refreshNow(bool manual = true);
    /// The text of a refresh that fails; fails the test when it succeeds.
    std::string failedRefresh(bool manual = true);
    /// Waits for the next message; fails the test after 10 s.
    std::string awaitMessage();

    /// The messages emitted so far and not yet taken.
    std::vector<std::string> takeMessages();

    /// Stores the player "Kite" as the queried nickname.
    void configureKite(std::int64_t userNo = 0);
    /// Answers the four key modes of "Kite" with two records each.
    std::vector<Snapshot> serveKite(double score = 99.0);

    /// The current contents of the preference file.
    [[nodiscard]] Preferences storedPreferences();
    /// The path of the data space's database file.
    [[nodiscard]] std::string databasePath() const;

    testing_support::ScopedDataHome home;
    testing_support::TestClock clock { 1'750'000'000'000 };
    testing_support::InMemoryKeychainStore keychain;
    DirectoryResourceRoot resources;
    FakeArchive archive;

private:
    struct Failures {
        std::mutex mutex;
        std::vector<std::string> texts;
    };

    void build();

    std::string storageId_;
    PreferenceStore prefs_;
    std::shared_ptr<Failures> failures_ = std::make_shared<Failures>();
    std::unique_ptr<core::Scope> scope_;
    std::unique_ptr<Repository> repository_;
    std::optional<core::EventFlow<std::string>::Collector> messages_;
};

} // namespace djmax::test
