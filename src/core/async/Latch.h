#pragma once

#include "core/async/CancellableWait.h"

#include <condition_variable>
#include <mutex>

namespace core {

/// A one-way signal: once set it stays set, and every wait, past and future, passes. Any thread
/// may set it; waiting is cancellable and never happens on Main.
class Latch {
public:
    Latch() = default;
    Latch(const Latch&) = delete;
    Latch& operator=(const Latch&) = delete;

    /// Sets the signal; false when it was set already.
    bool set()
    {
        {
            std::lock_guard lock(mutex_);
            if (set_) {
                return false;
            }
            set_ = true;
        }
        changed_.notify_all();
        return true;
    }

    [[nodiscard]] bool isSet() const
    {
        std::lock_guard lock(mutex_);
        return set_;
    }

    /// Waits until the signal is set; throws the task's cancellation when it is cancelled first.
    void wait()
    {
        detail::checkNotOnMain();
        std::unique_lock lock(mutex_);
        detail::waitCancellably(changed_, lock, [this] { return set_; });
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    bool set_ = false;
};

} // namespace core
