#pragma once

#include <functional>

namespace core {

/// Where tasks run: a pool of worker threads or the main loop.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;

    /// Queues `task` to run once. The task must not throw; the tasks that Scope makes never do.
    virtual void post(std::function<void()> task) = 0;
};

} // namespace core
