#pragma once

#include "core/async/TaskContext.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <thread>

namespace core::detail {

/// The context of one `withTimeout` call: a stop source that stops when the enclosing task is cancelled or
/// when the limit passes on the task's clock, whichever comes first.
class TimeoutRegion {
public:
    explicit TimeoutRegion(std::int64_t limitMillis);
    TimeoutRegion(const TimeoutRegion&) = delete;
    TimeoutRegion& operator=(const TimeoutRegion&) = delete;

    /// Called with a Cancelled leaving the region: when the enclosing task was cancelled, throws its
    /// Cancelled instead, so an outer cancellation never looks like a time-out. Returns otherwise.
    void preferOuterCancellation() const;

private:
    struct RequestStop {
        std::stop_source* source;
        void operator()() const noexcept { source->request_stop(); }
    };

    // Declared in the order of teardown, last first: the context is left, then the watcher joined, then the
    // link to the enclosing token removed, before the stop source goes.
    std::stop_source source_;
    std::atomic<bool> timedOut_ { false };
    const TaskContext* outer_;
    std::optional<std::stop_callback<RequestStop>> link_;
    std::jthread watcher_;
    std::optional<TaskContext> context_;
};

} // namespace core::detail
