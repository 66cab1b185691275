#pragma once

#include "core/async/CallGate.h"

#include <functional>
#include <memory>
#include <mutex>

namespace core {

class Dispatcher;

/// Calls one subscriber on its dispatcher after each signal, conflated and one call at a time:
/// signals that come while a call is queued merge into it, and any that come while it runs make one
/// more call. Meant for sources that the call reads when it runs: the latest state, a query's rows, a
/// queue to drain. Nothing blocks a thread between calls.
class ConflatedCalls : public std::enable_shared_from_this<ConflatedCalls> {
public:
    /// `dispatcher` must queue what is posted to it (never run it inline) and outlive stop().
    /// A `call` that throws ends that call; the failure goes to the dispatcher's task, so on a plain
    /// pool `call` must not throw.
    [[nodiscard]] static std::shared_ptr<ConflatedCalls> create(Dispatcher& dispatcher, std::function<void()> call);

    ConflatedCalls(const ConflatedCalls&) = delete;
    ConflatedCalls& operator=(const ConflatedCalls&) = delete;

    /// Asks for a call; any thread.
    void signal();

    /// Ends the calls: none starts afterwards, and one in progress on another thread is waited for.
    void stop();

private:
    ConflatedCalls(Dispatcher& dispatcher, std::function<void()> call);
    void run();

    Dispatcher& dispatcher_;
    const std::function<void()> call_;
    std::mutex mutex_;
    bool stopped_ = false;
    bool queued_ = false; ///< a run is queued or running
    bool again_ = false; ///< a signal came while the run was under way
    detail::CallGate gate_;
};

} // namespace core
