#pragma once

#include <atomic>
#include <cstdint>
#include <stop_token>

namespace core {
class Clock;
}

namespace core::detail {

class JobState;

/// One entry of the calling thread's stack of task contexts: a running job, a time limit inside it, or a
/// non-cancellable section. Entries are pushed and popped by RAII, so the stack follows the C++ call stack.
class TaskContext {
public:
    /// Enters the body of `job`: waits observe its stop token.
    TaskContext(JobState& job, std::stop_token token, Clock& clock);
    /// Enters a time limit: `token` stops on the limit or on the enclosing cancellation, and `timedOut`
    /// tells the two apart.
    TaskContext(std::stop_token token, const std::atomic<bool>& timedOut, std::int64_t limitMillis);
    /// Enters a non-cancellable section: waits inside see a token that never stops.
    TaskContext();
    ~TaskContext();
    TaskContext(const TaskContext&) = delete;
    TaskContext& operator=(const TaskContext&) = delete;

    /// The innermost context of the calling thread, or null outside any task.
    [[nodiscard]] static const TaskContext* current() noexcept;

    [[nodiscard]] const std::stop_token& token() const noexcept { return token_; }
    [[nodiscard]] Clock& clock() const noexcept { return *clock_; }
    /// The job whose body encloses this context.
    [[nodiscard]] JobState* job() const noexcept { return job_; }

    /// Throws what stopped this context's token: the job's Cancelled with its message when the job itself was
    /// cancelled, else the TimeoutCancelled of the limit that ran out.
    [[noreturn]] void throwCancellation() const;

private:
    enum class Kind { Job, Timeout, Shield };

    Kind kind_;
    std::stop_token token_;
    Clock* clock_;
    JobState* job_;
    const std::atomic<bool>* timedOut_ = nullptr;
    std::int64_t limitMillis_ = 0;
    TaskContext* outer_;
};

} // namespace core::detail
