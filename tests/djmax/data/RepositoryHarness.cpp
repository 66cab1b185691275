/*
 * Builds a repository over test doubles, ends it in a fixed order and turns its asynchronous
 * results into plain return values. Data reaches a test by three routes: the published state, the
 * confirmed player and the collected messages. The waiting methods add a test failure on a timeout
 * and still return a value, so the test runs on. Exceptions from background tasks gather in a
 * shared list, which the destructor checks after the tasks have been joined.
 */
#include "RepositoryHarness.h"

#include "djmax/data/ArchiveException.h"
#include "djmax/data/DataSpace.h"

#include "core/Failure.h"
#include "support/Eventually.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <utility>

namespace djmax::test {
namespace {

std::string number(std::int64_t value)
{
    // The longest 64-bit value, the negative minimum, takes 20 characters, so to_chars cannot run
    // out of room here.
    char digits[24];
    return std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

/// The parts of the state that tell a refresh's outcome; the whole text form is too long to read.
std::string summary(const AppData& data)
{
    std::string text = "initialized=" + std::string(data.initialized ? "true" : "false");
    text += ", busy=" + std::string(data.busy ? "true" : "false");
    text += ", error=" + data.error.value_or("null");
    text += ", catalogError=" + data.catalogError.value_or("null");
    text += ", snapshots=" + number(static_cast<std::int64_t>(data.snapshots.size()));
    text += ", histories=" + number(static_cast<std::int64_t>(data.histories->size()));
    text += ", player=" + data.preferences.nickname + "/" + number(data.preferences.userNo);
    return text + ", demoMode=" + (data.preferences.demoMode ? "true" : "false");
}

} // namespace

// The data home is declared first and so exists before the preference store is made. build comes
// last because it hands out references to the other members.
RepositoryHarness::RepositoryHarness(std::string storageId, const std::string& resourcesDirectory)
    : resources(resourcesDirectory)
    , storageId_(std::move(storageId))
    , prefs_(storageId_)
{
    build();
}

RepositoryHarness::~RepositoryHarness()
{
    shutdown();
    // The tasks are joined by now, so no failure can arrive after this check. The first text is
    // read only when the expectation fails, that is, when the list is not empty.
    std::lock_guard lock(failures_->mutex);
    EXPECT_TRUE(failures_->texts.empty()) << "a background task failed: " << failures_->texts.front();
}

void RepositoryHarness::build()
{
    // The handler shares ownership of the list, so failures from before a rebuild are kept and
    // still fail the test at the end.
    scope_ = std::make_unique<core::Scope>(
        [failures = failures_](std::exception_ptr failure) {
            std::string text = "unknown";
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                text = error.what();
            } catch (...) {
            }
            std::lock_guard lock(failures->mutex);
            failures->texts.push_back(text);
        },
        clock);
    repository_ = std::make_unique<Repository>(
        *scope_, archive.api(), keychain, resources, [] { return std::shared_ptr<SteamStore>(); }, storageId_);
    // Collecting starts before a test can call start, so the messages of the first refresh are not
    // missed.
    messages_.emplace(repository_->messages().collect());
}

void RepositoryHarness::shutdown()
{
    // Tasks use the repository, so they are joined before it is closed and destroyed, and the
    // scope goes last because the repository was built on a reference to it. The null checks allow
    // a second call, as when the destructor follows a test's own shutdown.
    if (scope_ != nullptr) {
        scope_->cancelAndJoin();
    }
    messages_.reset();
    if (repository_ != nullptr) {
        repository_->close();
    }
    repository_.reset();
    scope_.reset();
}

// The clock, keychain and archive with its answers carry over. A reference taken from repository()
// before this call is left dangling.
void RepositoryHarness::rebuild()
{
    shutdown();
    build();
}

AppData RepositoryHarness::awaitData(const std::function<bool(const AppData&)>& done)
{
    if (std::optional<AppData> found = awaitValue(repository_->data(), done)) {
        return *found;
    }
    ADD_FAILURE() << "the published state never got there; it is " << summary(repository_->data().value());
    return repository_->data().value();
}

AppData RepositoryHarness::awaitConfirmations(std::int64_t count)
{
    // At least, not exactly, so a confirmation that comes quickly after the awaited one does not
    // make the wait fail. The player can be confirmed while the refresh is still busy, hence the
    // second wait.
    const auto confirmed = awaitValue<std::optional<ConfirmedPlayer>>(repository_->confirmedName(),
        [&](const std::optional<ConfirmedPlayer>& player) { return player && player->counter >= count; });
    EXPECT_TRUE(confirmed.has_value()) << "never confirmed; the state is " << summary(repository_->data().value());
    return awaitData([](const AppData& data) { return !data.busy; });
}

AppData RepositoryHarness::awaitError(const std::string& error)
{
    return awaitData([&](const AppData& data) { return data.error == error && !data.busy; });
}

AppData RepositoryHarness::refreshNow(bool manual)
{
    const Preferences preferences = repository_->data().value().preferences;
    (void)repository_->startRefresh(manual, { 4, 5, 6, 8 }, preferences, std::nullopt).await();
    return repository_->data().value();
}

std::string RepositoryHarness::failedRefresh(bool manual)
{
    try {
        refreshNow(manual);
    } catch (const ArchiveException& failure) {
        // Other exception types pass through to the test.
        return failure.message();
    }
    ADD_FAILURE() << "the refresh succeeded";
    return {};
}

std::string RepositoryHarness::awaitMessage()
{
    std::optional<std::string> text;
    // The received message is stored within the condition, because tryReceive takes it out of the
    // collector and a second call would ask for the next one.
    if (!testing_support::eventually([&] { return (text = messages_->tryReceive()).has_value(); })) {
        ADD_FAILURE() << "no message came; the state is " << summary(repository_->data().value());
        return {};
    }
    return *text;
}

std::vector<std::string> RepositoryHarness::takeMessages()
{
    std::vector<std::string> texts;
    while (std::optional<std::string> text = messages_->tryReceive()) {
        texts.push_back(std::move(*text));
    }
    return texts;
}

void RepositoryHarness::configureKite(std::int64_t userNo)
{
    // Written straight to the preferences, without the clearing and the refresh that
    // Repository::configure brings, so it belongs before the start.
    prefs_.identity(kArchiveNickname, "nickname", userNo);
}

std::vector<Snapshot> RepositoryHarness::serveKite(double score)
{
    std::vector<Snapshot> snapshots;
    for (const std::int32_t button : { 4, 5, 6, 8 }) {
        snapshots.push_back(
            archiveSnapshot(button, { chart(button * 10, "NM", score), chart(button * 10 + 1, "SC", 90.0) }));
        archive.player(kArchiveNickname, snapshots.back());
    }
    return snapshots;
}

Preferences RepositoryHarness::storedPreferences()
{
    return prefs_.flow().receive();
}

std::string RepositoryHarness::databasePath() const
{
    // The qualification is needed: this method's own name hides the free function.
    return djmax::databasePath(storageId_);
}

} // namespace djmax::test
