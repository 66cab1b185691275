#pragma once

#include "core/Failure.h"
#include "core/async/CancellableWait.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace core {

/// A counting semaphore for worker threads: at most `permits` holders at once. Waiting for a permit
/// is cancellable and never happens on Main.
class Semaphore {
public:
    explicit Semaphore(std::size_t permits)
        : available_(permits)
    {
        require(permits >= 1);
    }
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    /// Takes a permit, waiting for one; throws the task's cancellation when it is cancelled first.
    void acquire()
    {
        detail::checkNotOnMain();
        std::unique_lock lock(mutex_);
        detail::waitCancellably(changed_, lock, [this] { return available_ > 0; });
        --available_;
    }

    void release()
    {
        {
            std::lock_guard lock(mutex_);
            ++available_;
        }
        changed_.notify_one();
    }

    /// Holds a permit for its own lifetime.
    class Permit {
    public:
        explicit Permit(Semaphore& semaphore)
            : semaphore_(semaphore)
        {
            semaphore_.acquire();
        }
        ~Permit() { semaphore_.release(); }
        Permit(const Permit&) = delete;
        Permit& operator=(const Permit&) = delete;

    private:
        Semaphore& semaphore_;
    };

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::size_t available_;
};

} // namespace core
