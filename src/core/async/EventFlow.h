#pragma once

#include "core/Failure.h"
#include "core/async/CancellableWait.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace core {

/// One-shot events for whoever collects at the moment: nothing is replayed, and an event emitted while
/// nobody collects is lost. Each collector has room for `extraBuffer` events it has not taken yet; an emit
/// that finds any collector full waits (`emit`, cancellably) or is refused (`tryEmit`).
/// Hand out `const EventFlow&` as the read-only view.
template <class T>
class EventFlow {
    struct Core;

public:
    /// A registration that receives, in order, the events emitted while it exists.
    class Collector {
    public:
        ~Collector() { leave(); }
        Collector(Collector&& other) noexcept
            : core_(std::exchange(other.core_, nullptr)), queue_(std::move(other.queue_))
        {
        }
        Collector& operator=(Collector&& other) noexcept
        {
            if (this != &other) {
                leave();
                core_ = std::exchange(other.core_, nullptr);
                queue_ = std::move(other.queue_);
            }
            return *this;
        }
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;

        /// Takes the next event, waiting for one cancellably. Never on Main.
        T receive()
        {
            detail::checkNotOnMain();
            std::unique_lock lock(core_->mutex);
            detail::waitCancellably(core_->changed, lock, [this] { return !queue_->empty(); });
            return take();
        }

        /// Takes the next event when one waits.
        std::optional<T> tryReceive()
        {
            std::lock_guard lock(core_->mutex);
            if (queue_->empty()) {
                return std::nullopt;
            }
            return take();
        }

    private:
        friend class EventFlow;
        using Queue = typename std::list<std::deque<T>>::iterator;

        Collector(std::shared_ptr<Core> core, Queue queue) : core_(std::move(core)), queue_(queue) {}

        T take()
        {
            T value = std::move(queue_->front());
            queue_->pop_front();
            core_->changed.notify_all();
            return value;
        }

        void leave()
        {
            if (core_ == nullptr) {
                return;
            }
            std::lock_guard lock(core_->mutex);
            core_->queues.erase(queue_);
            core_->changed.notify_all();
        }

        std::shared_ptr<Core> core_;
        Queue queue_;
    };

    /// `extraBuffer` is at least 1.
    explicit EventFlow(std::size_t extraBuffer) : core_(std::make_shared<Core>(extraBuffer))
    {
        require(extraBuffer >= 1);
    }
    EventFlow(const EventFlow&) = delete;
    EventFlow& operator=(const EventFlow&) = delete;

    /// Hands `value` to every collector when each has room; false, and nothing is handed out, when one is full.
    /// With no collector the value is dropped and the answer is true.
    bool tryEmit(T value)
    {
        std::lock_guard lock(core_->mutex);
        if (!core_->hasRoom()) {
            return false;
        }
        core_->push(value);
        return true;
    }

    /// Hands `value` to every collector, waiting cancellably until each has room. Never on Main.
    void emit(T value)
    {
        detail::checkNotOnMain();
        std::unique_lock lock(core_->mutex);
        detail::waitCancellably(core_->changed, lock, [this] { return core_->hasRoom(); });
        core_->push(value);
    }

    /// Starts collecting: events emitted from now on wait in the collector until it takes them.
    [[nodiscard]] Collector collect() const
    {
        std::lock_guard lock(core_->mutex);
        core_->queues.emplace_back();
        return Collector(core_, std::prev(core_->queues.end()));
    }

    [[nodiscard]] std::size_t collectorCount() const
    {
        std::lock_guard lock(core_->mutex);
        return core_->queues.size();
    }

private:
    struct Core {
        explicit Core(std::size_t buffer) : capacity(buffer) {}

        [[nodiscard]] bool hasRoom() const
        {
            return std::all_of(queues.begin(), queues.end(), [this](const auto& queue) { return queue.size() < capacity; });
        }

        void push(const T& value)
        {
            for (auto& queue : queues) {
                queue.push_back(value);
            }
            changed.notify_all();
        }

        const std::size_t capacity;
        std::mutex mutex;
        std::condition_variable_any changed;
        std::list<std::deque<T>> queues;
    };

    std::shared_ptr<Core> core_;
};

} // namespace core
