#pragma once

#include "support/qt/PumpUntil.h"

#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace osu_tests {

/// Runs `body` on an I/O worker, as the app's jobs do, while the test's thread pumps the Qt loop
/// (Main) until it has ended; the outcome then stays here.
template <class T> class WorkerCall {
public:
    explicit WorkerCall(std::function<T()> body)
    {
        scope_.launch(core::Dispatchers::io(), [outcome = outcome_, body = std::move(body)] {
            try {
                T value = body();
                std::lock_guard lock(outcome->mutex);
                outcome->value = std::move(value);
                outcome->done = true;
            } catch (...) {
                std::lock_guard lock(outcome->mutex);
                outcome->failure = std::current_exception();
                outcome->done = true;
            }
        });
    }

    /// Pumps Main until the call has ended; false when `limit` passed first.
    [[nodiscard]] bool finish(std::chrono::milliseconds limit = std::chrono::seconds(60)) const
    {
        return testing_support::pumpUntil([this] { return done(); }, limit);
    }

    [[nodiscard]] bool done() const
    {
        std::lock_guard lock(outcome_->mutex);
        return outcome_->done;
    }

    [[nodiscard]] T value() const
    {
        std::lock_guard lock(outcome_->mutex);
        if (outcome_->failure) {
            std::rethrow_exception(outcome_->failure);
        }
        return *outcome_->value;
    }

    /// The message of the core::Failure the call ended with, or "" after a success.
    [[nodiscard]] std::string failureText() const
    {
        std::lock_guard lock(outcome_->mutex);
        if (!outcome_->failure) {
            return {};
        }
        try {
            std::rethrow_exception(outcome_->failure);
        } catch (const core::Failure& failure) {
            return failure.message();
        } catch (...) {
            return "(not a failure)";
        }
    }

    /// Cancels the call, as a new request cancels the job that made it.
    void cancel() { scope_.cancel(); }

    ~WorkerCall() { scope_.cancel(); }

private:
    struct Outcome {
        std::mutex mutex;
        bool done = false;
        std::optional<T> value;
        std::exception_ptr failure;
    };

    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
    core::Scope scope_ { [](std::exception_ptr) {} };
};

} // namespace osu_tests
