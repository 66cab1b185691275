#pragma once

#include <memory>
#include <string>

namespace core {

namespace detail {
class JobState;
}

/// A handle on one task started by a Scope: cancel it, wait for it, ask its state. Copies share the task.
class Job {
public:
    /// Made by Scope and currentJob().
    explicit Job(std::shared_ptr<detail::JobState> state);

    /// Requests cancellation; the task sees it at its next wait or ensureActive(). The first message is kept.
    void cancel(const std::string& message = {}) const;

    /// Waits until the task has ended, whether it finished, failed or was cancelled. The wait itself is
    /// cancellable (it throws the caller's Cancelled), and Main never waits (it throws InvalidState there).
    void join() const;

    /// Neither cancelled nor failed nor ended.
    [[nodiscard]] bool isActive() const;
    /// Cancelled, or ended by a failure or by a Cancelled it threw.
    [[nodiscard]] bool isCancelled() const;
    /// The task has ended and will never run again.
    [[nodiscard]] bool isCompleted() const;

    /// Same task.
    [[nodiscard]] bool operator==(const Job& other) const { return state_ == other.state_; }

protected:
    std::shared_ptr<detail::JobState> state_;
};

} // namespace core
