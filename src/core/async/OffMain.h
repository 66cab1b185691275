#pragma once

#include "core/async/Dispatchers.h"

#include <thread>
#include <utility>

namespace core {

/// Runs `work` and waits for it; called on Main, which may not wait for tasks itself, on a thread of
/// its own while Main waits. For owners going away whose tasks can only wait on Main cancellably, and
/// have been cancelled, so that nothing waits on Main for ever.
template <class Work> void runOffMain(Work&& work)
{
    if (Dispatchers::onMainThread()) {
        std::thread(std::forward<Work>(work)).join();
    } else {
        std::forward<Work>(work)();
    }
}

} // namespace core
