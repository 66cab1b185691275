/*
 * Sets up a notice service against a fake server, a test clock and its own data directory, with
 * builders for notices and replies. Tests set a reply with serve or plant a cache with writeCache,
 * then start or refresh the service and look at its state or at the cache text. The cache file,
 * the read marks and the fake server outlive a single service object, so assigning a new make() to
 * notices acts as a restart of the app.
 */
#pragma once

#include "AccountTestSupport.h"

#include "account/NativePreferences.h"
#include "account/ServiceNotices.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/json/Codec.h"
#include "core/json/WriteMode.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace account::test {

/// The id of notice `n`.
inline std::string noticeId(int n)
{
    // The digits overwrite the tail, so the length stays 36: noticeId(11) ends in 000000000011. n
    // must not be negative and must fit the last group of 12 digits.
    std::string id = "0e0e0e0e-0000-4000-8000-000000000000";
    const std::string digits = std::to_string(n);
    return id.replace(id.size() - digits.size(), digits.size(), digits);
}

/// A valid notice `n`, changed by `change`.
template <class Change = void (*)(ServiceNotice&)>
ServiceNotice noticeOf(
    int n, Change change = [](ServiceNotice&) {})
{
    ServiceNotice notice;
    notice.id = noticeId(n);
    notice.title = "公告 " + std::to_string(n);
    notice.body = "正文 " + std::to_string(n);
    // Applied last, so it can override any field set above. The result is not checked, which lets
    // tests build invalid notices too.
    change(notice);
    return notice;
}

inline std::string jsonOf(const ServiceNotice& notice)
{
    return core::json::encode(notice, encodeServiceNotice, core::json::WriteMode::WriteDefaults);
}

/// Service notices over a fake service, a test clock and a data directory of their own.
class NoticesFixture : public ::testing::Test {
protected:
    /// The service's clock at the test clock's start: 2024-01-01T00:00:00Z.
    static constexpr std::int64_t kServerTime = testing_support::TestClock::defaultWallMillis / 1000;

    void TearDown() override
    {
        // Joining comes first, because a task that is still ending may report a failure, and its
        // handler takes failuresMutex. Holding the lock while joining could block both sides.
        scope.cancelAndJoin();
        std::lock_guard lock(failuresMutex);
        EXPECT_TRUE(failures.empty()) << "a task failed";
    }

    // Tests that limit a notice by version rely on the default of 100. Services made here share
    // the scope, the cache path and the preferences name.
    [[nodiscard]] std::unique_ptr<ServiceNotices> make(std::int64_t version = 100)
    {
        return std::make_unique<ServiceNotices>(scope, version, transportTo(fake),
            NoticeCacheFile(core::AtomicDataFile(cachePath)), NativePreferences::open("qz-public-notice-read"));
    }

    /// Answers the bootstrap with `notices` and `policy` at `serverTime`.
    void serve(const std::vector<ServiceNotice>& listed, const ServicePolicy& policy = {},
        std::int64_t serverTime = kServerTime)
    {
        fake.server().reply("GET", "/v1/app/bootstrap",
            testing_support::jsonReply(200,
                core::json::encode(ServiceBootstrap { 1, serverTime, listed, policy }, encodeServiceBootstrap,
                    core::json::WriteMode::WriteDefaults)));
    }

    // Takes raw text, so a test can store a cache that does not parse or breaks a rule.
    void writeCache(const std::string& text) const { core::AtomicDataFile(cachePath).write(core::bytesOf(text)); }

    [[nodiscard]] std::string cacheText() const
    {
        std::ifstream in(cachePath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// Starts and waits for the first fetch; its error.
    std::optional<std::string> startAndWait()
    {
        notices->start();
        // With true the call joins the fetch that start began and does not begin one itself; with
        // false, as in refreshNow, it fetches when none is running.
        return callers.run([&] { return notices->refreshAndWait(true); });
    }

    std::optional<std::string> refreshNow()
    {
        return callers.run([&] { return notices->refreshAndWait(false); });
    }

    [[nodiscard]] NoticesState state() const { return notices->state().value(); }

    // Counts across all services made in the test, since they share the fake.
    [[nodiscard]] std::size_t fetches() const { return fake.requestsTo("GET", "/v1/app/bootstrap").size(); }

    /// Acknowledges `notice` and waits for its mark to be stored.
    void acknowledge(const ServiceNotice& notice)
    {
        // The generation is read before the call, so a quick store is not missed. The wait is for
        // exactly one step, so marks have to be made one at a time.
        const std::int64_t before = state().readGeneration;
        notices->acknowledge(notice);
        EXPECT_TRUE(eventually([&] { return state().readGeneration == before + 1; }));
    }

    testing_support::ScopedDataHome home;
    testing_support::FakeAccountService fake;
    testing_support::TestClock clock;
    std::mutex failuresMutex;
    std::vector<std::exception_ptr> failures;
    // The handler uses the mutex and the list declared above it, which are therefore destroyed
    // after the scope.
    core::Scope scope { [this](std::exception_ptr failure) {
                           std::lock_guard lock(failuresMutex);
                           failures.push_back(failure);
                       },
        clock };
    Callers callers { clock };
    std::string cachePath = core::appDataDirectory() + "/qz-public-notices.json";
    // Declared last because make() uses the members above; it is also destroyed first, while the
    // scope and the fake still exist.
    std::unique_ptr<ServiceNotices> notices = make();
};

} // namespace account::test
