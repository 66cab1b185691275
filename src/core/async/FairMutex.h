#pragma once

#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>

namespace core {

/// A mutex for worker threads that passes itself to its waiters in the order they came. Waiting is
/// cancellable. Main never waits on it (lock() throws InvalidState there): code on Main launches a job that
/// takes the lock. Not re-entrant.
class FairMutex {
public:
    FairMutex() = default;
    FairMutex(const FairMutex&) = delete;
    FairMutex& operator=(const FairMutex&) = delete;

    /// Takes the mutex, waiting behind earlier callers; throws the task's Cancelled when cancelled first.
    void lock();

    /// Takes the mutex only when it is free and nobody waits for it.
    [[nodiscard]] bool tryLock();

    /// Hands the mutex to the longest waiter, or frees it.
    void unlock();

    [[nodiscard]] bool isLocked() const;

    /// How many callers wait in lock().
    [[nodiscard]] std::size_t waiting() const;

    /// Holds the mutex for its own lifetime.
    class Guard {
    public:
        explicit Guard(FairMutex& mutex)
            : mutex_(mutex)
        {
            mutex_.lock();
        }
        ~Guard() { mutex_.unlock(); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        FairMutex& mutex_;
    };

private:
    struct Waiter {
        std::condition_variable_any wake;
        bool granted = false;
    };

    mutable std::mutex mutex_;
    std::list<Waiter*> queue_;
    bool locked_ = false;
};

} // namespace core
