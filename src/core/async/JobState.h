#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

namespace core {
class Clock;
}

namespace core::detail {

/// The shared state behind Job and Scope: cancellation, completion and the tree of parents and children.
/// A scope's node runs no code; it completes once it is cancelled and its last child has completed.
/// A task's node runs one body and completes when the body ends.
class JobState : public std::enable_shared_from_this<JobState> {
public:
    using FailureHandler = std::function<void(std::exception_ptr)>;

    enum class Role {
        Scope,
        Launched, ///< a failure goes to the scope's handler
        Deferred, ///< a failure is kept for await()
    };

    /// A root scope node.
    JobState(FailureHandler onFailure, Clock& clock, bool supervisor);
    /// A node under the scope node `parent`, sharing its handler and clock.
    JobState(Role role, std::shared_ptr<JobState> parent, bool supervisor);
    virtual ~JobState() = default;
    JobState(const JobState&) = delete;
    JobState& operator=(const JobState&) = delete;

    /// Joins the parent's children, once, right after construction. Under a cancelled parent the node is
    /// cancelled at once, and a task then never runs.
    void attach();

    /// Runs a task's body in this job's context; does nothing when the job was cancelled before it started.
    /// Ends by recording the outcome, reporting a failure to the parent scope and completing.
    void run(const std::function<void()>& body) noexcept;

    /// Requests cancellation of this node and everything under it; the first message is kept.
    void cancel(const std::string& message);

    /// Waits, cancellably, until the node has completed.
    void join();

    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool isCancelled() const;
    [[nodiscard]] bool isCompleted() const;
    [[nodiscard]] std::string cancelMessage() const;
    [[nodiscard]] std::exception_ptr failure() const;
    [[nodiscard]] Clock& clock() const { return *clock_; }

private:
    enum class Phase { Pending, Running, Done };

    void childFailed(const std::exception_ptr& failure, bool report);
    void childCompleted(std::list<std::shared_ptr<JobState>>::iterator slot);
    void complete();

    const Role role_;
    const bool supervisor_;
    std::shared_ptr<const FailureHandler> onFailure_;
    Clock* clock_;
    std::shared_ptr<JobState> parent_;

    mutable std::mutex mutex_;
    std::condition_variable_any completed_;
    std::stop_source stop_;
    Phase phase_ = Phase::Pending;
    bool cancelled_ = false;
    std::string message_;
    std::exception_ptr failure_;
    std::list<std::shared_ptr<JobState>> children_;
    std::list<std::shared_ptr<JobState>>::iterator slot_;
    bool attached_ = false;
};

} // namespace core::detail
