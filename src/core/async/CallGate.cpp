/*
 * Keeps one list entry, the thread's id, for each call in progress, so that close() knows whom to
 * wait for. The call itself runs without the lock.
 */
#include "core/async/CallGate.h"

#include <algorithm>

namespace core::detail {

bool CallGate::pass(const std::function<void()>& call)
{
    {
        std::lock_guard lock(mutex_);
        if (!open_) {
            return false;
        }
        // Recorded under the same lock as the check, so close() either sees this call or keeps it
        // out.
        callers_.push_back(std::this_thread::get_id());
    }
    try {
        call();
    } catch (...) {
        leave();
        throw;
    }
    leave();
    return true;
}

void CallGate::leave()
{
    std::lock_guard lock(mutex_);
    // Removes a single entry, since nested calls on one thread have one each.
    callers_.erase(std::find(callers_.begin(), callers_.end(), std::this_thread::get_id()));
    idle_.notify_all();
}

void CallGate::close()
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock lock(mutex_);
    open_ = false;
    // Entries of the closing thread are ignored; a call closing its own gate would otherwise wait
    // for itself.
    idle_.wait(
        lock, [&] { return std::all_of(callers_.begin(), callers_.end(), [&](auto id) { return id == self; }); });
}

bool CallGate::isOpen() const
{
    std::lock_guard lock(mutex_);
    return open_;
}

} // namespace core::detail
