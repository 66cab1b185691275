/*
 * Runs the notice service through its whole cycle: loading the cache, fetching the bootstrap,
 * adopting or refusing the reply, and choosing the notice to show. The fake server supplies the
 * replies, and the test clock drives the time limit, the revision trust period and the notice
 * windows. A failed fetch returns a text for the user and leaves the adopted state and the cache
 * as they were. Tests of restarts replace the service with a new one over the same files.
 */
#include "NoticesFixture.h"

#include "account/AccountError.h"
#include "account/AccountHttp.h"

#include "core/Failure.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace account {
namespace {

using namespace std::chrono_literals;
using test::noticeId;
using test::noticeOf;
using testing_support::jsonReply;

class ServiceNoticesTest : public test::NoticesFixture { };

TEST_F(ServiceNoticesTest, WithoutACacheNoticesArriveWithTheFirstFetch)
{
    // Before start the service already reports its cache as loading, so an empty list is not
    // mistaken for the final answer.
    EXPECT_TRUE(state().cacheLoading);
    serve({ noticeOf(1) });
    EXPECT_EQ(startAndWait(), std::nullopt);
    const NoticesState after = state();
    EXPECT_FALSE(after.cacheLoading);
    EXPECT_TRUE(after.ready);
    EXPECT_FALSE(after.refreshing);
    ASSERT_EQ(after.notices.size(), 1U);
    EXPECT_EQ(after.notices[0].id, noticeId(1));
    // This is the test clock's time in milliseconds, kServerTime times 1000. Later estimates of
    // service time count from it.
    EXPECT_NE(cacheText().find(R"("fetched":1704067200000)"), std::string::npos) << cacheText();
    // The bootstrap is requested without credentials.
    EXPECT_EQ(fake.requestsTo("GET", "/v1/app/bootstrap")[0].header("Authorization"), std::nullopt);
}

TEST_F(ServiceNoticesTest, TheCacheShowsBeforeTheFetchAndStaysWhenItFails)
{
    serve({ noticeOf(1) });
    static_cast<void>(startAndWait());
    // A new start finds the cache; its fetch runs out of time.
    fake.server().reply("GET", "/v1/app/bootstrap", jsonReply(200, "{}").afterDelay(30s));
    notices = make();
    // Called without startAndWait, which would block until the fetch ended; the state has to be
    // seen while it is still running.
    notices->start();
    ASSERT_TRUE(test::eventually([&] { return !state().cacheLoading; }));
    EXPECT_EQ(state().notices.size(), 1U) << "cached notices show while the fetch runs";
    // The fake has counted the first start's request too, so the second one belongs to this
    // service.
    ASSERT_TRUE(fake.server().waitForRequests(2, 5s));
    // The time limit must be waiting on the clock before the clock moves; an advance made too
    // early would not count towards it.
    ASSERT_TRUE(clock.awaitWaiters(1));
    clock.advanceBy(ServiceNotices::kFetchLimitMillis);
    EXPECT_EQ(callers.run([&] { return notices->refreshAndWait(true); }), "公告服务连接超时，可稍后重试");
    EXPECT_TRUE(state().ready);
    EXPECT_FALSE(state().refreshing);
    EXPECT_EQ(state().notices.size(), 1U);
}

TEST_F(ServiceNoticesTest, UnusableCachesAreIgnored)
{
    // The fetch fails for each service below, so notices that appear can only come from the cache.
    fake.server().reply("GET", "/v1/app/bootstrap", jsonReply(500, "{}"));
    const std::string snapshot = R"({"snapshot":{"schema":1,"server_time":5,"notices":[)" + test::jsonOf(noticeOf(1))
        + R"(],"policy":{}},"fetched":1})";
    // The first does not parse, the second parses but breaks the schema rule, and the third is a
    // good document made too long by trailing blanks.
    const std::vector<std::string> unusable { "not json",
        R"({"snapshot":{"schema":2,"server_time":5,"notices":[],"policy":{}},"fetched":1})",
        snapshot + std::string(NoticeCacheFile::kLimit, ' ') };
    for (const std::string& cache : unusable) {
        writeCache(cache);
        notices = make();
        static_cast<void>(startAndWait());
        EXPECT_TRUE(state().notices.empty()) << cache.substr(0, 40);
    }
    // The same snapshot without the blanks is accepted, so its length alone was the reason above.
    writeCache(snapshot);
    notices = make();
    static_cast<void>(startAndWait());
    EXPECT_EQ(state().notices.size(), 1U);
}

TEST_F(ServiceNoticesTest, AForcedUpdateFromAReplyAtTheCapIsRememberedWithoutNetwork)
{
    // The cache's idea of the largest reply must match the transport's. If the transport let more
    // through, a forced update could arrive that the cache has no room to keep.
    EXPECT_EQ(NoticeCacheFile::kReplyCap, replyBodyCap("/v1/app/bootstrap", "GET"));
    EXPECT_EQ(NoticeCacheFile::kReplyCap, replyBodyCap("/v1/app/notices/" + noticeId(1), "GET"));
    // The second filler is not valid UTF-8, so its stored form may take more bytes than the one
    // that arrived.
    for (const char filler : { 'v', '\xFF' }) {
        ServicePolicy policy;
        policy.mode = "force";
        policy.minimum_code = 200;
        policy.target_code = 200;
        // Writing defaults puts the empty target_version into the text, which the search below
        // needs in order to find its place.
        const std::string head = core::json::encode(ServiceBootstrap { 1, kServerTime, { noticeOf(1) }, policy },
            encodeServiceBootstrap, core::json::WriteMode::WriteDefaults);
        // The reply at the cap, its target version taking what is left; the cached form is larger.
        const std::string member = R"("target_version":")";
        std::string reply = head;
        // The filler is the cap less the head's size, so the reply ends up exactly at the cap.
        reply.insert(reply.find(member) + member.size(), std::string(NoticeCacheFile::kReplyCap - head.size(), filler));
        ASSERT_EQ(reply.size(), static_cast<std::size_t>(NoticeCacheFile::kReplyCap));
        fake.server().reply("GET", "/v1/app/bootstrap", jsonReply(200, reply));
        notices = make();
        ASSERT_EQ(startAndWait(), std::nullopt);
        // The service runs as version 100, below the policy's minimum of 200.
        ASSERT_TRUE(state().blocked);
        EXPECT_GT(cacheText().size(), reply.size());

        // The next start has no network.
        fake.server().reply("GET", "/v1/app/bootstrap", jsonReply(503, "{}"));
        notices = make();
        // The fetch gets a 503, so the block has to come from the cache.
        static_cast<void>(startAndWait());
        EXPECT_TRUE(state().blocked) << filler;
        EXPECT_EQ(state().policy.mode, "force");
        EXPECT_EQ(state().notices.size(), 1U);
        // Without this the next filler would start from the cache of the one before.
        std::remove(cachePath.c_str());
    }
}

TEST_F(ServiceNoticesTest, ACachedForceNoticeOfAnotherAnnouncementIsDropped)
{
    ServicePolicy policy;
    policy.announcement_id = noticeId(7);
    const std::string snapshot = core::json::encode(ServiceBootstrap { 1, 5, {}, policy }, encodeServiceBootstrap);
    // The policy names announcement 7 while the stored force notice is number 8. The notice is
    // dropped, but the rest of the cache is still used.
    writeCache(R"({"snapshot":)" + snapshot + R"(,"fetched":1,"forceNotice":)" + test::jsonOf(noticeOf(8)) + "}");
    fake.server().reply("GET", "/v1/app/bootstrap", jsonReply(500, "{}"));
    static_cast<void>(startAndWait());
    EXPECT_EQ(state().forceNotice, std::nullopt);
    EXPECT_EQ(state().policy, policy);
}

TEST_F(ServiceNoticesTest, APolicyRevisionNeverGoesBackUnlessTheAdoptedOneIsAWeekOld)
{
    ServicePolicy policy;
    policy.revision = 5;
    serve({}, policy);
    static_cast<void>(startAndWait());
    const std::string kept = cacheText();

    // Revision 4 is below the adopted 5, so the whole reply is refused: its notice does not appear
    // and the cache text does not change.
    policy.revision = 4;
    serve({ noticeOf(1) }, policy);
    EXPECT_EQ(refreshNow(), "公告暂不可用，可稍后重试");
    EXPECT_EQ(state().policy.revision, 5);
    EXPECT_TRUE(state().notices.empty());
    EXPECT_EQ(cacheText(), kept);

    policy.revision = 5;
    serve({ noticeOf(1) }, policy);
    EXPECT_EQ(refreshNow(), std::nullopt);
    EXPECT_EQ(state().notices.size(), 1U) << "an equal revision is adopted";

    policy.revision = 1;
    serve({}, policy);
    // At exactly the trust period the old revision still holds; one millisecond more and revision
    // 1 is adopted. The period runs from the last adoption, and the clock has not moved since
    // then.
    clock.advanceBy(ServiceNotices::kRevisionTrustMillis);
    EXPECT_EQ(refreshNow(), "公告暂不可用，可稍后重试");
    clock.advanceBy(1);
    EXPECT_EQ(refreshNow(), std::nullopt);
    EXPECT_EQ(state().policy.revision, 1) << "a counter reset is trusted after a week";
}

TEST_F(ServiceNoticesTest, FailedFetchesSayWhy)
{
    // Only the first reply carries a detail, which is shown as it is. The others are a missing
    // policy, a server time that breaks its rule and a root that is not an object, and they share
    // the general text.
    const std::vector<std::pair<testing_support::Reply, std::string>> cases {
        { jsonReply(503, R"({"detail":"维护中"})"), "维护中" },
        { jsonReply(200, R"({"schema":1,"server_time":5,"notices":[]})"), "公告暂不可用，可稍后重试" },
        { jsonReply(200, R"({"schema":1,"server_time":0,"notices":[],"policy":{}})"), "公告暂不可用，可稍后重试" },
        { jsonReply(200, "[]"), "公告暂不可用，可稍后重试" },
    };
    for (const auto& [answer, error] : cases) {
        fake.server().reply("GET", "/v1/app/bootstrap", answer);
        EXPECT_EQ(refreshNow(), error) << answer.body;
        // A failed fetch makes the service ready as well, so screens do not wait for a success.
        EXPECT_TRUE(state().ready);
    }
}

TEST_F(ServiceNoticesTest, RefreshesAreSingleFlight)
{
    // The delay keeps the first fetch running while the second refresh and the waiting caller
    // arrive, so they join it.
    fake.server().reply("GET", "/v1/app/bootstrap", jsonReply(500, "{}").afterDelay(200ms));
    notices->refresh();
    notices->refresh();
    static_cast<void>(callers.run([&] { return notices->refreshAndWait(true); }));
    EXPECT_EQ(fetches(), 1U);
    // Another service object has no fetch running, so waiting with true returns at once without an
    // error and sends no request.
    auto fresh = make();
    EXPECT_EQ(callers.run([&] { return fresh->refreshAndWait(true); }), std::nullopt) << "nothing ran, nothing waited";
    EXPECT_EQ(fetches(), 1U);
}

TEST_F(ServiceNoticesTest, PendingNamesTheNewestUnreadNoticeForTheGame)
{
    // Notices 5, 6 and 7 are the newest but do not qualify: 5 has no popup, 6 needs version 101
    // and 7 ends at 99, while the service runs as 100. For djmax this leaves 2, 4 and 3, since an
    // audience of "all" fits each game and osu's notice 1 does not.
    serve({
        noticeOf(1, [](auto& n) { n.audience = "osu", n.updated = 50; }),
        noticeOf(2, [](auto& n) { n.audience = "djmax", n.updated = 20; }),
        noticeOf(3, [](auto& n) { n.updated = 10; }),
        noticeOf(4, [](auto& n) { n.updated = 20; }),
        noticeOf(5, [](auto& n) { n.popup = false, n.updated = 99; }),
        noticeOf(6, [](auto& n) { n.min_code = 101, n.updated = 99; }),
        noticeOf(7, [](auto& n) { n.max_code = 99, n.updated = 99; }),
    });
    EXPECT_EQ(notices->pending("all"), std::nullopt) << "nothing adopted yet";
    static_cast<void>(startAndWait());
    EXPECT_EQ(notices->pending("djmax")->id, noticeId(2)) << "the first of two equally new";
    EXPECT_EQ(notices->pending("osu")->id, noticeId(1));
    // Asking for "all" leaves out the notices of a single game, so number 4 comes first.
    EXPECT_EQ(notices->pending("all")->id, noticeId(4));

    // Acknowledging goes through 2, 4 and 3 in turn, until nothing is left for this game.
    acknowledge(*notices->pending("djmax"));
    EXPECT_EQ(notices->pending("djmax")->id, noticeId(4));
    acknowledge(*notices->pending("djmax"));
    acknowledge(*notices->pending("djmax"));
    EXPECT_EQ(notices->pending("djmax"), std::nullopt);
    // The mark is the notice's alert revision stored under its id. The fallback of -1 tells a
    // stored 0 from no mark.
    EXPECT_EQ(NativePreferences::open("qz-public-notice-read").getLong(noticeId(3), -1), 0);

    // A raised alert revision brings a read notice back.
    serve({ noticeOf(3, [](auto& n) { n.alert_revision = 1; }) });
    EXPECT_EQ(refreshNow(), std::nullopt);
    // Alert revision 1 is above the stored 0, so the notice counts as unread again.
    EXPECT_EQ(notices->pending("djmax")->id, noticeId(3));
}

TEST_F(ServiceNoticesTest, NoticesPendWithinTheirWindowOfEstimatedServiceTime)
{
    // Notice 1 opens at second 60 and notice 2 closes at second 30, so between the two none is
    // pending. The start belongs to the window, the end does not.
    serve({
        noticeOf(1, [](auto& n) { n.starts_at = kServerTime + 60; }),
        noticeOf(2, [](auto& n) { n.expires_at = kServerTime + 30, n.updated = 1; }),
    });
    static_cast<void>(startAndWait());
    EXPECT_EQ(notices->pending("all")->id, noticeId(2));
    clock.advanceBy(30'000);
    EXPECT_EQ(notices->pending("all"), std::nullopt) << "expired at exactly its time";
    clock.advanceBy(30'000);
    EXPECT_EQ(notices->pending("all")->id, noticeId(1)) << "started without a new fetch";
    // An hour back puts the wall time before the fetch. The estimate then falls back to the server
    // time itself, where notice 2 is still open.
    clock.setWallMillis(testing_support::TestClock::defaultWallMillis - 3'600'000);
    EXPECT_EQ(notices->pending("all")->id, noticeId(2)) << "a clock set back counts as no time passed";
}

TEST_F(ServiceNoticesTest, FlagsAreStoredForTheScreens)
{
    notices->manual(true);
    notices->authActive(true);
    notices->sceneBusy(true);
    EXPECT_TRUE(state().manualOpen && state().authActive && state().sceneBusy);
    notices->manual(false);
    EXPECT_FALSE(state().manualOpen);
}

TEST_F(ServiceNoticesTest, TheArchiveIsPagedAndChecked)
{
    // Sets the reply for one page and asks for it at offset 10; next is spliced in after the
    // items, so it brings its own comma.
    const auto page = [&](const std::string& items, const std::string& next) {
        fake.server().reply(
            "POST", "/v1/app/notices/query", jsonReply(200, R"({"items":[)" + items + "]" + next + "}"));
        return callers.run([&] { return notices->archive(10); });
    };
    const auto [first, none] = page(test::jsonOf(noticeOf(1)), "");
    EXPECT_EQ(first.size(), 1U);
    EXPECT_EQ(none, std::nullopt);
    EXPECT_EQ(fake.requestsTo("POST", "/v1/app/notices/query")[0].body, R"({"offset":10})");
    EXPECT_EQ(page("", R"(,"next_offset":null)").second, std::nullopt);
    EXPECT_EQ(page("", R"(,"next_offset":10)").second, 10);
    // A next_offset that is not a number ends the paging instead of failing the page.
    EXPECT_EQ(page("", R"(,"next_offset":"x")").second, std::nullopt);

    std::string eleven;
    for (int i = 0; i < 11; ++i) {
        // The ids differ, so the refusal is due to the number of items and not to a repeated id.
        eleven += (i == 0 ? "" : ",") + test::jsonOf(noticeOf(i + 1));
    }
    EXPECT_THROW(static_cast<void>(page(eleven, "")), core::InvalidArgument);
    // One invalid notice fails the whole page; it is not left out quietly.
    EXPECT_THROW(static_cast<void>(page(test::jsonOf(noticeOf(1, [](auto& n) { n.title.clear(); })), "")),
        core::InvalidArgument);
    // The items member is required, so an empty object is not taken for an empty page.
    fake.server().reply("POST", "/v1/app/notices/query", jsonReply(200, "{}"));
    EXPECT_THROW(static_cast<void>(callers.run([&] { return notices->archive(0); })), core::InvalidArgument);
    EXPECT_TRUE(state().notices.empty()) << "the archive leaves the state alone";
}

} // namespace
} // namespace account
