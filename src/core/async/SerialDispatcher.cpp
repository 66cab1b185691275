#include "core/async/SerialDispatcher.h"

#include <deque>
#include <mutex>
#include <utility>

namespace core {

struct SerialDispatcher::Queue {
    explicit Queue(Dispatcher& dispatcher)
        : target(dispatcher)
    {
    }

    /// Runs the queued tasks until none is left; at most one drain runs at a time.
    static void drain(const std::shared_ptr<Queue>& queue)
    {
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(queue->mutex);
                if (queue->tasks.empty()) {
                    queue->draining = false;
                    return;
                }
                task = std::move(queue->tasks.front());
                queue->tasks.pop_front();
            }
            task();
        }
    }

    Dispatcher& target;
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    bool draining = false;
};

SerialDispatcher::SerialDispatcher(Dispatcher& target)
    : queue_(std::make_shared<Queue>(target))
{
}

SerialDispatcher::~SerialDispatcher() = default;

void SerialDispatcher::post(std::function<void()> task)
{
    {
        std::lock_guard lock(queue_->mutex);
        queue_->tasks.push_back(std::move(task));
        if (queue_->draining) {
            return;
        }
        queue_->draining = true;
    }
    // The drain holds the queue, so tasks posted before destruction still run.
    queue_->target.post([queue = queue_] { Queue::drain(queue); });
}

} // namespace core
