#pragma once

#include "core/Failure.h"
#include "core/async/Scope.h"
#include "support/Eventually.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace async_test {

/// Real-time bound on waits for worker threads, so a fault fails a test instead of hanging it.
inline constexpr std::chrono::seconds patience { 10 };

/// A thread-safe record of what tasks did.
class EventLog {
public:
    // Notifies under the lock, so a test that wakes and ends never finds a worker still inside.
    void add(std::string entry)
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
        changed_.notify_all();
    }

    [[nodiscard]] std::vector<std::string> entries() const
    {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    /// Waits until at least `count` entries were added.
    [[nodiscard]] bool reaches(std::size_t count) const
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, patience, [&] { return entries_.size() >= count; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> entries_;
};

/// A scope's failure handler that keeps the texts of what it receives.
class FailureLog {
public:
    [[nodiscard]] std::function<void(std::exception_ptr)> handler()
    {
        return [this](std::exception_ptr failure) {
            try {
                std::rethrow_exception(std::move(failure));
            } catch (const core::Failure& known) {
                log_.add(known.message());
            } catch (...) {
                log_.add("unknown failure");
            }
        };
    }

    [[nodiscard]] std::vector<std::string> texts() const { return log_.entries(); }
    [[nodiscard]] bool reaches(std::size_t count) const { return log_.reaches(count); }

private:
    EventLog log_;
};

/// A scope that cancels and joins its tasks when the test ends. Declare it after everything its tasks touch
/// (clock, failure log, channels), so that it goes first. Not for tests where the test thread is Main.
class JoiningScope : public core::Scope {
public:
    using Scope::Scope;
    ~JoiningScope() { cancelAndJoin(); }
    JoiningScope(const JoiningScope&) = delete;
    JoiningScope& operator=(const JoiningScope&) = delete;
};

using testing_support::eventually;

} // namespace async_test
