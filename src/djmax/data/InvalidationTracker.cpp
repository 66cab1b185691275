/*
 * Keeps a shared list of observers, each with a table mask, and after a commit calls those whose
 * mask shares a bit with the changed set. Masks use the bits that tableBit gives for table names.
 * One mutex guards the list, and subscriptions remove their own entry from it.
 */
#include "djmax/data/InvalidationTracker.h"

#include "djmax/data/AppSchema.h"

#include <algorithm>

namespace djmax {

std::optional<InvalidationTracker::Tables> InvalidationTracker::tableBit(std::string_view name)
{
    for (std::size_t i = 0; i < kEntityTables.size(); ++i) {
        if (kEntityTables[i] == name) {
            // The position is the bit: index 0 gives 1, index 3 gives 8. Reordering kEntityTables
            // changes every mask.
            return Tables { 1 } << i;
        }
    }
    return std::nullopt;
}

core::Subscription InvalidationTracker::observe(Tables tables, std::function<void()> onInvalidated)
{
    auto observer = std::make_shared<const Observer>(Observer { tables, std::move(onInvalidated) });
    {
        std::lock_guard lock(observers_->mutex);
        observers_->list.push_back(observer);
    }
    // The weak pointer lets a subscription end after the tracker is gone; it then does nothing.
    return core::Subscription([weak = std::weak_ptr<Observers>(observers_), observer] {
        if (const auto observers = weak.lock()) {
            std::lock_guard lock(observers->mutex);
            std::erase(observers->list, observer);
        }
    });
}

void InvalidationTracker::committed(Tables changed)
{
    if (changed == 0) {
        return;
    }
    std::vector<std::shared_ptr<const Observer>> targets;
    {
        std::lock_guard lock(observers_->mutex);
        // The copied pointers keep each observer alive through the loop, so one removed meanwhile
        // may still get this last call.
        targets = observers_->list;
    }
    // Called outside the lock, so an observer may end its own or another subscription meanwhile.
    for (const auto& observer : targets) {
        if ((observer->tables & changed) != 0) {
            observer->onInvalidated();
        }
    }
}

} // namespace djmax
