/*
 * Drives DesktopAppUpdates against a loopback HTTPS server and a test clock, and compares the
 * published UpdateState after each step. A check runs as a Job in the fixture's scope: it
 * publishes CHECKING, fetches the release document of the preferred source and ends in AVAILABLE,
 * LATEST or an error text. Tests script the server's answer first, then start a check and join it
 * before reading the result. Long reply delays hold a check open for the cases on time-out,
 * cancellation and source changes. The preferred source lives in a small file that outlasts the
 * object.
 */
#include "core/DesktopAppUpdates.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatcher.h"
#include "support/Eventually.h"
#include "support/TempDir.h"
#include "support/TestClock.h"

#include "ReleaseFeedFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace core {
namespace {

using namespace std::chrono_literals;
using testing_support::eventually;
using testing_support::jsonReply;
using testing_support::LoopbackServer;
using testing_support::reply;
using testing_support::Transport;

constexpr const char* kPage = "https://scorvane.example/download";
constexpr const char* kCheckFailed = "ZOZ 检查失败，请检查网络后重试";

/// Runs every post at once on the posting thread, so a subscriber sees each state as it is set.
class InlineDispatcher final : public Dispatcher {
public:
    void post(std::function<void()> task) override { task(); }
};

/// Every phase the checker published, in order.
class PhaseLog {
public:
    // The inline dispatcher calls this on whichever thread sets the state, which need not be the
    // test's own, hence the lock.
    void add(UpdatePhase phase)
    {
        const std::lock_guard lock(mutex_);
        phases_.push_back(phase);
    }

    // Hands out a copy, so the caller can inspect it without holding the lock.
    [[nodiscard]] std::vector<UpdatePhase> phases() const
    {
        const std::lock_guard lock(mutex_);
        return phases_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<UpdatePhase> phases_;
};

// Binary mode keeps line ends as they are, which matters where the exact bytes count. A file that
// cannot be opened reads as empty.
std::string fileContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content; the temporary stream closes at the end of the statement, so the
// file is complete on return.
void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

class DesktopAppUpdatesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Joining comes first, so no job of the scope can still add to failures_ while it is read.
        scope_.cancelAndJoin();
        EXPECT_TRUE(failures_.empty()) << failures_.size() << " failures reached the scope";
    }

    // The defaults, version 1.4.2 and build 42, are the installed version that served releases are
    // compared with. choiceFile_ is read at the time of the call, so a test can change the file or
    // its path and then build a further object.
    std::unique_ptr<DesktopAppUpdates> makeUpdates(
        const std::string& versionName = "1.4.2", std::int64_t versionCode = 42)
    {
        return std::make_unique<DesktopAppUpdates>(scope_,
            ApplicationIdentity { "net.scorvane.app", versionName, versionCode }, choiceFile_, loopbackFeed(server_));
    }

    // Tests call this again between checks to change what the next one receives.
    void serveZoz(testing_support::Reply answer) { server_.reply("GET", std::string(kZozPath), std::move(answer)); }

    testing_support::TempDir directory_;
    // Built from directory_, which therefore has to be declared before it.
    std::string choiceFile_ = (directory_ / "ios-update-channel.txt").string();
    LoopbackServer server_ { Transport::Https };
    testing_support::TestClock clock_;
    std::vector<std::exception_ptr> failures_;
    // Declared last and so destroyed first, while the clock and the failure list it refers to
    // still exist.
    Scope scope_ { [this](std::exception_ptr failure) { failures_.push_back(failure); }, clock_ };
};

TEST_F(DesktopAppUpdatesTest, TheChoiceFileNamesTheSourceOnlyWhenExact)
{
    // Without a file the source is ZOZ.
    EXPECT_EQ(makeUpdates()->state().value().preferredSource, "ZOZ");
    // A trailing newline, another case or a leading space makes the name invalid, and the source
    // falls back to ZOZ.
    for (const auto& [content, source] : std::vector<std::pair<std::string, std::string>> { { "GitHub\n", "ZOZ" },
             { "github", "ZOZ" }, { " GitHub", "ZOZ" }, { "GitHub", "GitHub" }, { "ZOZ", "ZOZ" } }) {
        writeFile(choiceFile_, content);
        EXPECT_EQ(makeUpdates()->state().value().preferredSource, source) << content;
    }
}

TEST_F(DesktopAppUpdatesTest, ACheckPublishesCheckingThenTheRelease)
{
    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)));
    const auto updates = makeUpdates();
    InlineDispatcher inline_;
    PhaseLog log;
    // Subscribing delivers the current state at once, which is where the leading IDLE in the log
    // comes from.
    const Subscription watching
        = updates->state().subscribe(inline_, [&](const UpdateState& state) { log.add(state.phase); });

    updates->check().join();

    EXPECT_THAT(log.phases(), ::testing::ElementsAre(UpdatePhase::IDLE, UpdatePhase::CHECKING, UpdatePhase::AVAILABLE));
    const UpdateState state = updates->state().value();
    EXPECT_EQ(state.browserRelease, (BrowserReleaseInfo { "1.5.0", kPage, "notes", 50 }));
    EXPECT_EQ(state.error, std::nullopt);
    // Finding a release does not raise the notice; that takes announceAvailable.
    EXPECT_FALSE(state.notify);
    EXPECT_EQ(updates->browserUpdateUrl(), kPage);
}

TEST_F(DesktopAppUpdatesTest, TheSameVersionAndBuildIsTheLatest)
{
    serveZoz(jsonReply(200, releaseDocument("1.4.2", 42)));
    const auto updates = makeUpdates();

    updates->check().join();

    EXPECT_EQ(updates->state().value().phase, UpdatePhase::LATEST);
    EXPECT_EQ(updates->browserUpdateUrl(), std::nullopt);
}

TEST_F(DesktopAppUpdatesTest, AFailedCheckKeepsAKnownRelease)
{
    const auto updates = makeUpdates();
    serveZoz(reply(500));
    updates->check().join();
    // With no release known, a failed check returns to IDLE and leaves only the error text.
    EXPECT_EQ(updates->state().value().phase, UpdatePhase::IDLE);
    EXPECT_EQ(updates->state().value().error, kCheckFailed);

    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)));
    updates->check().join();
    serveZoz(reply(503));
    updates->check().join();

    const UpdateState state = updates->state().value();
    // The release found by the second check survives the third one's failure, so the phase stays
    // AVAILABLE beside the error.
    EXPECT_EQ(state.phase, UpdatePhase::AVAILABLE);
    EXPECT_EQ(state.error, kCheckFailed);
    EXPECT_EQ(updates->browserUpdateUrl(), kPage);
}

TEST_F(DesktopAppUpdatesTest, EveryBrokenDocumentEndsInTheCheckFailedText)
{
    const auto updates = makeUpdates();
    // The bodies are a version with two parts, a build number of 0, text that is not JSON, and an
    // object with nothing but a schemaVersion of 2.
    for (const std::string& body : { releaseDocument("1.5", 50), releaseDocument("1.5.0", 0), std::string("not json"),
             std::string(R"({"schemaVersion":2})") }) {
        serveZoz(jsonReply(200, body));
        updates->check().join();
        EXPECT_EQ(updates->state().value().error, kCheckFailed) << body;
        EXPECT_EQ(updates->state().value().phase, UpdatePhase::IDLE) << body;
    }
}

TEST_F(DesktopAppUpdatesTest, ACheckEndsAfterFifteenSecondsOnItsClock)
{
    // The reply is held back for a minute, so the limit on the test clock is what ends this check.
    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)).afterDelay(60s));
    const auto updates = makeUpdates();

    const Job check = updates->check();
    ASSERT_TRUE(server_.waitForRequests(1, 10s));
    // Time may move only once the check is waiting on the test clock; advancing earlier could pass
    // before its limit is being counted.
    ASSERT_TRUE(clock_.awaitWaiters(1));
    // One millisecond short of the limit the check must still be running, and the next millisecond
    // ends it.
    clock_.advanceBy(DesktopAppUpdates::kCheckLimitMillis - 1);
    EXPECT_EQ(updates->state().value().phase, UpdatePhase::CHECKING);
    clock_.advanceBy(1);
    check.join();

    // A time-out has its own text, distinct from the general failure text.
    EXPECT_EQ(updates->state().value().error, "ZOZ 检查超时，请稍后重试");
    EXPECT_EQ(updates->state().value().phase, UpdatePhase::IDLE);
}

TEST_F(DesktopAppUpdatesTest, CheckingAgainHandsBackTheRunningCheckAndCancellingRestoresTheState)
{
    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)).afterDelay(60s));
    const auto updates = makeUpdates();
    const UpdateState before = updates->state().value();

    const Job first = updates->check();
    const Job second = updates->check();
    ASSERT_TRUE(server_.waitForRequests(1, 10s));
    // While a check runs, a further call returns the same Job, so the server sees a single
    // request.
    EXPECT_EQ(first, second);
    EXPECT_EQ(updates->state().value().phase, UpdatePhase::CHECKING);

    first.cancel();
    // The earlier state is certain to be back only after the join.
    first.join();

    EXPECT_EQ(updates->state().value(), before);
    EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(DesktopAppUpdatesTest, ACancelledCheckNeverOverwritesANewerSourceChoice)
{
    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)).afterDelay(60s));
    const auto updates = makeUpdates();
    const Job check = updates->check();
    ASSERT_TRUE(server_.waitForRequests(1, 10s));

    check.cancel();
    // The choice falls between cancel and join, when the cancelled check may still be winding up.
    // It must be accepted at once, and the check's restoring of its old state must not undo it.
    updates->selectSource("GitHub");
    check.join();

    // Fields not named here keep their defaults, so the comparison also proves that no phase,
    // release or error is left over.
    EXPECT_EQ(updates->state().value(), (UpdateState { .preferredSource = "GitHub" }));
}

TEST_F(DesktopAppUpdatesTest, AnnounceAndDismissTouchOnlyTheNotice)
{
    serveZoz(jsonReply(200, releaseDocument("1.4.2", 42)));
    const auto updates = makeUpdates();
    updates->check().join();
    updates->announceAvailable();
    // The served version is the installed one, so there is nothing to announce and the call
    // changes nothing.
    EXPECT_FALSE(updates->state().value().notify);

    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)));
    updates->check().join();
    updates->announceAvailable();
    const UpdateState announced = updates->state().value();
    EXPECT_TRUE(announced.notify);

    updates->dismissNotice();
    // Changing one field of a copy and comparing the whole state shows that the release and phase
    // were left alone.
    UpdateState dismissed = announced;
    dismissed.notify = false;
    EXPECT_EQ(updates->state().value(), dismissed);
}

TEST_F(DesktopAppUpdatesTest, TheStartupCheckRunsOnce)
{
    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)));
    const auto updates = makeUpdates();

    EXPECT_EQ(updates->checkAndWait(true), std::nullopt);
    // The second startup call returns no error and sends nothing, as the request count shows.
    EXPECT_EQ(updates->checkAndWait(true), std::nullopt);
    EXPECT_EQ(server_.requests().size(), 1u);

    serveZoz(reply(404));
    // With false the check runs even though the startup check is already spent, and the error text
    // is returned to the caller.
    EXPECT_EQ(updates->checkAndWait(false), kCheckFailed);
    EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(DesktopAppUpdatesTest, ChoosingASourceSavesItAndStartsOver)
{
    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)));
    server_.reply("GET", std::string(kGitHubPath), jsonReply(200, releaseDocument("1.6.0", 60)));
    const auto updates = makeUpdates();
    updates->check().join();

    // An unknown name and the source already in use are both ignored: the known release stays and
    // no file is written.
    updates->selectSource("github");
    updates->selectSource("ZOZ");
    EXPECT_EQ(updates->state().value().phase, UpdatePhase::AVAILABLE);
    EXPECT_FALSE(std::filesystem::exists(choiceFile_));

    updates->selectSource("GitHub");
    // Written without a line end, because a trailing newline would make the name unreadable at the
    // next start.
    EXPECT_EQ(fileContent(choiceFile_), "GitHub");
    // The release belonged to the former source, so the change resets everything but the choice.
    EXPECT_EQ(updates->state().value(), (UpdateState { .preferredSource = "GitHub" }));

    updates->check().join();
    EXPECT_EQ(updates->state().value().browserRelease->versionName, "1.6.0");
    EXPECT_EQ(makeUpdates()->state().value().preferredSource, "GitHub");
}

TEST_F(DesktopAppUpdatesTest, NoSourceChangeWhileACheckRuns)
{
    serveZoz(jsonReply(200, releaseDocument("1.5.0", 50)).afterDelay(60s));
    const auto updates = makeUpdates();
    const Job check = updates->check();
    // A request at the server proves that the check is under way before the source change is
    // tried.
    ASSERT_TRUE(server_.waitForRequests(1, 10s));

    updates->selectSource("GitHub");

    EXPECT_FALSE(std::filesystem::exists(choiceFile_));
    EXPECT_EQ(updates->state().value().preferredSource, "ZOZ");
    check.cancel();
}

TEST_F(DesktopAppUpdatesTest, AnUnsavedChoiceKeepsTheSourceAndSaysSo)
{
    // A regular file stands where the path needs a folder, so saving the choice has to fail.
    writeFile((directory_ / "blocker").string(), "a file where a folder should be");
    choiceFile_ = (directory_ / "blocker" / "ios-update-channel.txt").string();
    const auto updates = makeUpdates();

    updates->selectSource("GitHub");

    // The source in the state changes only if the save succeeded; otherwise the old one stays,
    // with an error text.
    EXPECT_EQ(updates->state().value().preferredSource, "ZOZ");
    EXPECT_EQ(updates->state().value().error, "更新渠道暂未保存，请重试");
}

TEST(UpdateState, TextFormListsEveryField)
{
    UpdateState state;
    state.browserRelease = BrowserReleaseInfo { "1.5.0", kPage, "", std::nullopt };

    // Absent values print as null, while empty release notes print as nothing after the equals
    // sign.
    EXPECT_EQ(state.toString(),
        "UpdateState(phase=IDLE, info=null, bytes=0, error=null, notify=false, notice=null, preferredSource=ZOZ, "
        "browserRelease=BrowserReleaseInfo(versionName=1.5.0, pageUrl=https://scorvane.example/download, "
        "releaseNotes=, versionCode=null))");
    // The hash depends on the field values, so a copy must hash the same.
    EXPECT_EQ(state.hashCode(), UpdateState(state).hashCode());
}

} // namespace
} // namespace core
