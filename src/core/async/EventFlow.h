#pragma once

#include "core/Failure.h"
#include "core/async/CancellableWait.h"
#include "core/async/ConflatedCalls.h"
#include "core/async/Subscription.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace core {

class Dispatcher;

/// One-shot events for whoever collects at the moment: nothing is replayed, and an event emitted while
/// nobody collects is lost. Each collector has room for `extraBuffer` events it has not taken yet; an emit
/// that finds any collector full waits (`emit`, cancellably) or is refused (`tryEmit`).
/// Hand out `const EventFlow&` as the read-only view.
template <class T> class EventFlow {
    struct Core;
    struct Queue {
        std::deque<T> events;
        /// Told when events arrive, for collectors that are not waiting in receive().
        std::weak_ptr<ConflatedCalls> waker;
    };
    using QueueSlot = typename std::list<Queue>::iterator;

public:
    /// A registration that receives, in order, the events emitted while it exists.
    class Collector {
    public:
        ~Collector() { close(); }
        Collector(Collector&& other) noexcept
            : core_(std::exchange(other.core_, nullptr))
            , queue_(std::move(other.queue_))
            , waker_(std::move(other.waker_))
        {
        }
        Collector& operator=(Collector&& other) noexcept
        {
            if (this != &other) {
                close();
                core_ = std::exchange(other.core_, nullptr);
                queue_ = std::move(other.queue_);
                waker_ = std::move(other.waker_);
            }
            return *this;
        }
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;

        /// Takes the next event, waiting for one cancellably. Never on Main; not after close().
        T receive()
        {
            detail::checkNotOnMain();
            check(core_ != nullptr);
            std::unique_lock lock(core_->mutex);
            detail::waitCancellably(core_->changed, lock, [this] { return !queue_->events.empty(); });
            return take();
        }

        /// Takes the next event when one waits; none after close().
        std::optional<T> tryReceive()
        {
            if (core_ == nullptr) {
                return std::nullopt;
            }
            std::lock_guard lock(core_->mutex);
            if (queue_->events.empty()) {
                return std::nullopt;
            }
            return take();
        }

        /// Calls `onWaiting` on `dispatcher` whenever events wait here: at once when some already do,
        /// then after each emit; conflated and one call at a time, until the collector closes. For
        /// takers that pace themselves with tryReceive instead of blocking a thread in receive().
        /// Once per collector; `dispatcher` must queue what is posted to it and outlive the collector.
        void notify(Dispatcher& dispatcher, std::function<void()> onWaiting)
        {
            check(core_ != nullptr && waker_ == nullptr);
            waker_ = ConflatedCalls::create(dispatcher, std::move(onWaiting));
            bool waiting = false;
            {
                std::lock_guard lock(core_->mutex);
                queue_->waker = waker_;
                waiting = !queue_->events.empty();
            }
            if (waiting) {
                waker_->signal();
            }
        }

        /// Stops collecting: drops what waits, ends the notifications and waits for one running on
        /// another thread. Emitters waiting for this collector's room go on.
        void close()
        {
            if (waker_ != nullptr) {
                waker_->stop();
            }
            if (core_ == nullptr) {
                return;
            }
            std::lock_guard lock(core_->mutex);
            core_->queues.erase(queue_);
            core_->changed.notify_all();
            core_ = nullptr;
        }

    private:
        friend class EventFlow;

        Collector(std::shared_ptr<Core> core, QueueSlot queue)
            : core_(std::move(core))
            , queue_(queue)
        {
        }

        T take()
        {
            T value = std::move(queue_->events.front());
            queue_->events.pop_front();
            core_->changed.notify_all();
            return value;
        }

        std::shared_ptr<Core> core_;
        QueueSlot queue_;
        std::shared_ptr<ConflatedCalls> waker_;
    };

    /// `extraBuffer` is at least 1.
    explicit EventFlow(std::size_t extraBuffer)
        : core_(std::make_shared<Core>(extraBuffer))
    {
        require(extraBuffer >= 1);
    }
    EventFlow(const EventFlow&) = delete;
    EventFlow& operator=(const EventFlow&) = delete;

    /// Hands `value` to every collector when each has room; false, and nothing is handed out, when one is full.
    /// With no collector the value is dropped and the answer is true.
    bool tryEmit(T value)
    {
        std::vector<std::shared_ptr<ConflatedCalls>> wakers;
        {
            std::lock_guard lock(core_->mutex);
            if (!core_->hasRoom()) {
                return false;
            }
            wakers = core_->push(value);
        }
        wake(wakers);
        return true;
    }

    /// Hands `value` to every collector, waiting cancellably until each has room. Never on Main.
    void emit(T value)
    {
        detail::checkNotOnMain();
        std::vector<std::shared_ptr<ConflatedCalls>> wakers;
        {
            std::unique_lock lock(core_->mutex);
            detail::waitCancellably(core_->changed, lock, [this] { return core_->hasRoom(); });
            wakers = core_->push(value);
        }
        wake(wakers);
    }

    /// Starts collecting: events emitted from now on wait in the collector until it takes them.
    [[nodiscard]] Collector collect() const
    {
        std::lock_guard lock(core_->mutex);
        core_->queues.emplace_back();
        return Collector(core_, std::prev(core_->queues.end()));
    }

    /// Calls `onEvent` on `dispatcher` with each event emitted from now on, in order and one call at a
    /// time, until the subscription ends; no thread waits in between. Events not handed over yet count
    /// against the buffer as they do for a collector. `dispatcher` must queue what is posted to it.
    [[nodiscard]] Subscription subscribe(Dispatcher& dispatcher, std::function<void(const T&)> onEvent) const
    {
        auto collector = std::make_shared<Collector>(collect());
        collector->notify(dispatcher, [weak = std::weak_ptr<Collector>(collector), onEvent = std::move(onEvent)] {
            while (const std::shared_ptr<Collector> live = weak.lock()) {
                std::optional<T> event = live->tryReceive();
                if (!event) {
                    return;
                }
                onEvent(*event);
            }
        });
        // Closed before it is released: the drain above may hold it a moment longer.
        return Subscription([collector] { collector->close(); });
    }

    [[nodiscard]] std::size_t collectorCount() const
    {
        std::lock_guard lock(core_->mutex);
        return core_->queues.size();
    }

private:
    struct Core {
        explicit Core(std::size_t buffer)
            : capacity(buffer)
        {
        }

        [[nodiscard]] bool hasRoom() const
        {
            return std::all_of(
                queues.begin(), queues.end(), [this](const Queue& queue) { return queue.events.size() < capacity; });
        }

        /// Queues `value` for every collector and returns the wakers to tell, outside the lock.
        [[nodiscard]] std::vector<std::shared_ptr<ConflatedCalls>> push(const T& value)
        {
            std::vector<std::shared_ptr<ConflatedCalls>> wakers;
            for (Queue& queue : queues) {
                queue.events.push_back(value);
                if (std::shared_ptr<ConflatedCalls> waker = queue.waker.lock()) {
                    wakers.push_back(std::move(waker));
                }
            }
            changed.notify_all();
            return wakers;
        }

        const std::size_t capacity;
        std::mutex mutex;
        std::condition_variable_any changed;
        std::list<Queue> queues;
    };

    static void wake(const std::vector<std::shared_ptr<ConflatedCalls>>& wakers)
    {
        for (const std::shared_ptr<ConflatedCalls>& waker : wakers) {
            waker->signal();
        }
    }

    std::shared_ptr<Core> core_;
};

} // namespace core
