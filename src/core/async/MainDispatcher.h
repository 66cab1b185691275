#pragma once

#include "core/async/DelayedPost.h"
#include "core/async/Dispatcher.h"

#include <cstdint>

namespace core {

/// The dispatcher of the UI thread, pumped by its owner: the Qt event loop in the app, a manual loop in tests.
class MainDispatcher : public Dispatcher {
public:
    /// Queues `task` to run on Main once `delayMillis` have passed on the owner's clock.
    virtual DelayedPost postDelayed(std::int64_t delayMillis, std::function<void()> task) = 0;

    /// True on the thread that pumps this dispatcher.
    [[nodiscard]] virtual bool isMainThread() const = 0;
};

} // namespace core
