#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace core::detail {

/// Lets a subscriber's calls through until it is closed. Closing waits for the calls in progress on
/// other threads, so once close() returns nothing the subscriber owns is touched again; a call may
/// close its own gate.
class CallGate {
public:
    CallGate() = default;
    CallGate(const CallGate&) = delete;
    CallGate& operator=(const CallGate&) = delete;

    /// Runs `call` unless the gate is closed; false, and nothing runs, when it is.
    bool pass(const std::function<void()>& call);

    /// Lets nothing through any more and waits for the calls in progress on other threads.
    void close();

    [[nodiscard]] bool isOpen() const;

private:
    void leave();

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    bool open_ = true;
    std::vector<std::thread::id> callers_;
};

} // namespace core::detail
