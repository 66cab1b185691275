#pragma once

#include "account/AccountHttp.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "support/Eventually.h"
#include "support/FakeAccountService.h"
#include "support/LoopbackClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace account::test {

/// Account ids of the tests.
inline const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";
inline const std::string kBob = "b0b00000-0000-4000-8000-000000000002";

/// A transport to `fake` that trusts the test CA; `configure` adjusts its client further.
inline AccountHttp transportTo(
    const testing_support::FakeAccountService& fake, const std::function<void(core::HttpClientConfig&)>& configure = {})
{
    return AccountHttp(accountHttpClient([&](core::HttpClientConfig& config) {
        testing_support::trustTestCa(config);
        if (configure) {
            configure(config);
        }
    }),
        fake.origin());
}

using testing_support::eventually;

/// Runs blocking calls of the code under test as tasks on the I/O dispatcher, the way the app does.
class Callers {
public:
    explicit Callers(core::Clock& clock)
        : scope_([this](std::exception_ptr) { ++escaped_; }, clock)
    {
    }
    ~Callers()
    {
        scope_.cancelAndJoin();
        EXPECT_EQ(escaped_, 0) << "a task failed";
    }

    /// `body`'s result, or its failure rethrown here; a cancellation keeps its message.
    template <class Body> auto run(Body body)
    {
        std::optional<core::Cancelled> cancelled;
        auto task = scope_.async(core::Dispatchers::io(), [&]() {
            try {
                return body();
            } catch (const core::Cancelled& cancellation) {
                cancelled = cancellation;
                throw;
            }
        });
        try {
            return task.await();
        } catch (const core::Cancelled&) {
            if (cancelled) {
                throw *cancelled;
            }
            throw;
        }
    }

    /// The message of the cancellation that `body` ends with; fails the test when it returns.
    template <class Body> std::string cancellationOf(Body body)
    {
        try {
            run([&] {
                body();
                return true;
            });
        } catch (const core::Cancelled& cancellation) {
            return cancellation.message();
        }
        ADD_FAILURE() << "not cancelled";
        return {};
    }

    [[nodiscard]] core::Scope& scope() { return scope_; }

private:
    std::atomic<int> escaped_ { 0 };
    core::Scope scope_;
};

} // namespace account::test
