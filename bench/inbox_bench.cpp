// The inbox's hot paths: saving and opening a 16 MiB encrypted state, listing and merging into
// 50,000 rows, a 25-page sync into 10,000 messages through the session, and the reader's view
// (60 bodies, read marks among 10,000 pending). Peak memory is measured in a process of its own.
#include "PeakMemory.h"

#include "account/AccountHttp.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxCache.h"
#include "account/inbox/InboxCacheState.h"
#include "account/inbox/InboxPage.h"
#include "account/inbox/InboxSession.h"
#include "account/inbox/desktop/EncryptedInboxStore.h"

#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/SystemClock.h"
#include "core/json/Parser.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

using account::inbox::InboxCache;
using account::inbox::InboxCacheState;
using account::inbox::InboxId;
using core::json::Value;

const std::string kOwner = "a11ce000-0000-4000-8000-000000000001";

std::string idOf(int n)
{
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
    return id;
}

std::string bodyText(int n, std::size_t units)
{
    std::string body;
    for (std::size_t i = 0; i < units; ++i) {
        body += "消";
    }
    return R"({"id":")" + idOf(n) + R"(","kind":"admin","title":"标题 )" + std::to_string(n) + R"(","created":)"
        + std::to_string(1'709'251'200 + n) + R"(,"revision":1,"read_at":null,"body":")" + body + "\"}";
}

/// `count` rows (half of each kind), read, of about 200 bytes each.
InboxCacheState stateOf(int count, int unreadFrom = 1 << 30)
{
    InboxCacheState state(kOwner);
    state.epoch = "epoch-1";
    state.cursor = count;
    state.initialized = { "admin", "system" };
    state.rows.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) {
        const std::string readAt = n >= unreadFrom ? "null" : "1709251300";
        state.rows.put(InboxId::require(idOf(n)),
            std::make_shared<const Value>(core::json::parse(R"({"id":")" + idOf(n) + R"(","kind":")"
                + (n % 2 == 0 ? "admin" : "system") + R"(","title":"第 )" + std::to_string(n)
                + R"( 条站内信的标题","created":)" + std::to_string(1'709'251'200 + n) + R"(,"revision":1,"read_at":)"
                + readAt + R"(,"retracted":false,"hidden":false})")));
    }
    return state;
}

/// A cache holding a state and its bodies of about 16 MiB in all, loaded.
struct LargeCache {
    testing_support::ScopedDataHome home;
    testing_support::InMemoryKeychainStore keychain;
    std::unique_ptr<InboxCache> cache;
    InboxCacheState state { stateOf(20'000) };
    std::int64_t plaintext = 0;

    LargeCache()
    {
        cache = std::make_unique<InboxCache>(
            kOwner, std::make_unique<account::inbox::EncryptedInboxStore>(keychain, kOwner));
        cache->batch([&] {
            for (int n = 1; n <= 3'600; ++n) {
                cache->write(idOf(n), bodyText(n, 1'000));
            }
            cache->write("index", encodeInboxState(state));
        });
        plaintext = cache->size();
    }

    void save() { cache->write("index", account::inbox::InboxSession::indexText(state)); }
};

const std::map<std::string, bench_support::PeakCase> kPeakCases {
    { "save",
        [] {
            auto large = std::make_shared<LargeCache>();
            return std::function<void()>([large] { large->save(); });
        } },
};

void saveSixteenMebibytes(benchmark::State& state)
{
    LargeCache large;
    for (auto _ : state) {
        large.save();
    }
    state.counters["plaintext_MiB"] = static_cast<double>(large.plaintext) / (1024.0 * 1024.0);
    if (const std::optional<double> peak = bench_support::peakGrowthMiB("save")) {
        state.counters["peak_growth_MiB"] = *peak;
        state.counters["peak_growth_x_plaintext"] = *peak * 1024.0 * 1024.0 / static_cast<double>(large.plaintext);
    } else {
        state.SkipWithError("the fresh process that measures the peak failed");
    }
}
BENCHMARK(saveSixteenMebibytes)->Unit(benchmark::kMillisecond)->Iterations(5);

void openSixteenMebibytes(benchmark::State& state)
{
    LargeCache large;
    for (auto _ : state) {
        InboxCache cache(kOwner, std::make_unique<account::inbox::EncryptedInboxStore>(large.keychain, kOwner));
        const std::optional<std::string> index = cache.read("index", account::inbox::InboxSession::INDEX_LIMIT);
        benchmark::DoNotOptimize(account::inbox::decodeInboxState(*index));
    }
}
BENCHMARK(openSixteenMebibytes)->Unit(benchmark::kMillisecond)->Iterations(5);

void rowsOfFiftyThousand(benchmark::State& state)
{
    const InboxCacheState rows = stateOf(50'000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(account::inbox::InboxSession::rowsOf(rows, "admin"));
    }
}
BENCHMARK(rowsOfFiftyThousand)->Unit(benchmark::kMillisecond);

void applyPageToFiftyThousand(benchmark::State& state)
{
    const auto base = std::make_shared<const InboxCacheState>(stateOf(50'000));
    std::string items;
    for (int n = 50'001; n <= 50'020; ++n) {
        if (!items.empty()) {
            items += ',';
        }
        items += bodyText(n, 400);
    }
    const Value answer
        = core::json::parse(R"({"protocol":2,"epoch":"epoch-1","cursor":50020,"items":[)" + items + "]}");
    for (auto _ : state) {
        std::vector<account::inbox::CacheChange> changes;
        std::vector<InboxId> changed;
        benchmark::DoNotOptimize(
            account::inbox::mergePage(answer, account::inbox::PageMerge::over(base), 1'709'337'600, changes, changed));
    }
}
BENCHMARK(applyPageToFiftyThousand)->Unit(benchmark::kMillisecond);

void markReadAmongTenThousandPending(benchmark::State& state)
{
    InboxCacheState marks = stateOf(10'060, 10'001);
    for (int n = 1; n <= 10'000; ++n) {
        marks.pending.push_back(InboxId::require(idOf(n)));
    }
    std::vector<std::string> visible;
    for (int n = 10'001; n <= 10'060; ++n) {
        visible.push_back(idOf(n));
    }
    for (auto _ : state) {
        std::size_t marked = 0;
        benchmark::DoNotOptimize(account::inbox::markedRead(marks, visible, 1'709'337'600, marked));
    }
}
BENCHMARK(markReadAmongTenThousandPending)->Unit(benchmark::kMicrosecond);

/// Alice signed in on the fake service with an inbox session whose store holds `stored`.
struct SignedIn {
    testing_support::ScopedDataHome home;
    testing_support::FakeAccountService fake;
    testing_support::InMemoryKeychainStore keychain;
    account::AccountService service { account::AccountHttp(
                                          account::accountHttpClient(&testing_support::trustTestCa), fake.origin()),
        account::SessionVault(keychain, "bench.inbox-session-v1", (home.root() / "session.marker").string()), keychain,
        core::systemClock() };
    core::Scope rooms { [](std::exception_ptr) {} };
    std::shared_ptr<account::inbox::InboxSession> session;

    explicit SignedIn(testing_support::FakeAccountService::InboxScript script)
    {
        fake.addAccount({ kOwner, "alice@example.com", account::deriveCredential(u"pw") });
        fake.serveInbox(std::move(script));
        rooms
            .async(core::Dispatchers::io(),
                [this] {
                    service.login("alice@example.com", u"pw");
                    return true;
                })
            .await();
    }

    ~SignedIn()
    {
        session->close();
        rooms.cancelAndJoin();
    }

    void open()
    {
        session = account::inbox::InboxSession::make(
            std::make_shared<account::community::CommunityAccount>(service, kOwner, core::systemClock()),
            std::make_unique<account::inbox::EncryptedInboxStore>(keychain, kOwner), rooms);
    }

    /// Stores `state` with a body of `units` units for each of its rows.
    void seed(const InboxCacheState& state, std::size_t units)
    {
        InboxCache cache(kOwner, std::make_unique<account::inbox::EncryptedInboxStore>(keychain, kOwner));
        cache.batch([&] {
            for (const auto& entry : state.rows) {
                cache.write(entry.id.view(), bodyText(std::stoi(std::string(entry.id.view().substr(24))), units));
            }
            cache.write("index", encodeInboxState(state));
        });
    }
};

testing_support::FakeAccountService::InboxMessage messageOf(int n)
{
    testing_support::FakeAccountService::InboxMessage message;
    message.id = idOf(n);
    message.kind = n % 2 == 0 ? "admin" : "system";
    message.title = "第 " + std::to_string(n) + " 条站内信的标题";
    message.body = std::string(300, 'b');
    message.created = 1'709'251'200 + n;
    message.readAt = 1'709'251'300;
    return message;
}

void syncTwentyFivePagesIntoTenThousand(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::FakeAccountService::InboxScript script;
        for (int n = 1; n <= 10'000; ++n) {
            script.messages.push_back(messageOf(n));
        }
        SignedIn signedIn(std::move(script));
        signedIn.seed(stateOf(10'000), 100);
        for (int n = 10'001; n <= 10'500; ++n) {
            signedIn.fake.postInboxMessage(messageOf(n));
        }
        signedIn.open();
        state.ResumeTiming();
        signedIn.session->refresh();
        while (signedIn.session->refreshing().value()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        state.PauseTiming();
        if (signedIn.session->state().value()->rows.size() != 10'500 || signedIn.session->notice().value()) {
            state.SkipWithError("the sync did not bring every page");
        }
        std::size_t pages = 0;
        for (const auto& request : signedIn.fake.requestsTo("POST", "/v1/me/inbox/query")) {
            pages += request.body.find("\"op\":\"sync\"") != std::string::npos ? 1 : 0;
        }
        state.counters["pages"] = static_cast<double>(pages);
        state.ResumeTiming();
    }
}
BENCHMARK(syncTwentyFivePagesIntoTenThousand)->Unit(benchmark::kMillisecond)->Iterations(1);

void visibleSixtyBodies(benchmark::State& state)
{
    SignedIn signedIn({});
    signedIn.fake.setInboxEpoch("epoch-1");
    signedIn.seed(stateOf(60), 600);
    signedIn.open();
    signedIn.session->refresh();
    while (signedIn.session->refreshing().value()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::vector<std::string> ids;
    for (int n = 1; n <= 60; ++n) {
        ids.push_back(idOf(n));
    }
    for (auto _ : state) {
        const auto before = signedIn.session->bodies().value();
        signedIn.session->visible(ids);
        while (signedIn.session->bodies().value() == before) {
            std::this_thread::yield();
        }
    }
    if (signedIn.session->bodies().value()->size() != 60) {
        state.SkipWithError("not every body was read");
    }
}
BENCHMARK(visibleSixtyBodies)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    bench_support::runPeakCaseIfAsked(argc, argv, kPeakCases);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
