#include "core/async/FairMutex.h"

#include "core/Failure.h"
#include "core/async/CancellableWait.h"

namespace core {

void FairMutex::lock()
{
    detail::checkNotOnMain();
    std::unique_lock lock(mutex_);
    if (!locked_ && queue_.empty()) {
        locked_ = true;
        return;
    }
    Waiter self;
    const auto place = queue_.insert(queue_.end(), &self);
    const detail::TaskContext* context = detail::TaskContext::current();
    if (context == nullptr) {
        self.wake.wait(lock, [&self] { return self.granted; });
        return;
    }
    // Leave the line under the same lock that saw the cancellation, so the mutex is never handed to a
    // waiter that has gone.
    if (!self.wake.wait(lock, context->token(), [&self] { return self.granted; })) {
        queue_.erase(place);
        lock.unlock();
        context->throwCancellation();
    }
}

bool FairMutex::tryLock()
{
    std::lock_guard lock(mutex_);
    if (locked_ || !queue_.empty()) {
        return false;
    }
    locked_ = true;
    return true;
}

void FairMutex::unlock()
{
    std::lock_guard lock(mutex_);
    check(locked_);
    if (queue_.empty()) {
        locked_ = false;
        return;
    }
    Waiter* next = queue_.front();
    queue_.pop_front();
    next->granted = true;
    // Notify under the lock: the waiter's condition variable lives on its stack and may go once it sees
    // `granted`.
    next->wake.notify_one();
}

bool FairMutex::isLocked() const
{
    std::lock_guard lock(mutex_);
    return locked_;
}

std::size_t FairMutex::waiting() const
{
    std::lock_guard lock(mutex_);
    return queue_.size();
}

} // namespace core
