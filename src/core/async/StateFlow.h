#pragma once

#include "core/async/Dispatcher.h"
#include "core/async/Subscription.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace core {

/// A current value that any thread may read and change. Setting a value equal to the current one changes
/// nothing. Subscribers receive the current value first and then its changes, on their own dispatcher,
/// conflated: one that falls behind sees only the latest value, and never the same value twice in a row.
/// Hand out `const StateFlow&` as the read-only view.
template <class T> class StateFlow {
public:
    explicit StateFlow(T initial)
        : core_(std::make_shared<Core>(std::move(initial)))
    {
    }
    StateFlow(const StateFlow&) = delete;
    StateFlow& operator=(const StateFlow&) = delete;

    [[nodiscard]] T value() const
    {
        std::lock_guard lock(core_->mutex);
        return core_->value;
    }

    /// Makes `next` the value; false (and nothing happens) when it equals the current one.
    bool set(T next)
    {
        std::unique_lock lock(core_->mutex);
        if (core_->value == next) {
            return false;
        }
        core_->value = std::move(next);
        publish(lock);
        return true;
    }

    /// Sets `next` only while the value equals `expected`. True when the value equalled `expected`, even if
    /// `next` equals it too.
    bool compareAndSet(const T& expected, T next)
    {
        std::unique_lock lock(core_->mutex);
        if (!(core_->value == expected)) {
            return false;
        }
        if (!(core_->value == next)) {
            core_->value = std::move(next);
            publish(lock);
        }
        return true;
    }

    /// Replaces the value with `transform(value)`, retrying when another thread changed it meanwhile, so no
    /// concurrent change is lost. `transform` runs outside any lock and may run more than once.
    template <class Transform> T update(Transform transform)
    {
        for (;;) {
            T current = value();
            T next = transform(current);
            if (compareAndSet(current, next)) {
                return next;
            }
        }
    }

    /// Calls `onValue` on `dispatcher` with the current value and then with each change, until the returned
    /// subscription ends. Calls for one subscriber never overlap.
    [[nodiscard]] Subscription subscribe(Dispatcher& dispatcher, std::function<void(const T&)> onValue) const
    {
        auto subscriber = std::make_shared<Subscriber>(dispatcher, std::move(onValue));
        std::uint64_t version = 0;
        {
            std::lock_guard lock(core_->mutex);
            core_->subscribers.push_back(subscriber);
            version = core_->version;
        }
        notify(core_, subscriber, version);
        return Subscription([weak = std::weak_ptr<Core>(core_), subscriber] {
            {
                std::lock_guard lock(subscriber->mutex);
                subscriber->active = false;
            }
            if (const auto core = weak.lock()) {
                std::lock_guard lock(core->mutex);
                std::erase(core->subscribers, subscriber);
            }
        });
    }

private:
    struct Subscriber {
        Subscriber(Dispatcher& target, std::function<void(const T&)> callback)
            : dispatcher(target)
            , onValue(std::move(callback))
        {
        }

        Dispatcher& dispatcher;
        const std::function<void(const T&)> onValue;
        std::mutex mutex;
        bool active = true;
        bool scheduled = false;
        std::uint64_t wanted = 0;
        // Touched only by the one delivery in flight.
        std::optional<T> last;
    };

    struct Core {
        explicit Core(T initial)
            : value(std::move(initial))
        {
        }

        std::mutex mutex;
        T value;
        std::uint64_t version = 0;
        std::vector<std::shared_ptr<Subscriber>> subscribers;
    };

    /// Counts a change made under `lock`, releases it and tells the subscribers (outside the lock, since a
    /// dispatcher may run the delivery inline).
    void publish(std::unique_lock<std::mutex>& lock)
    {
        const std::uint64_t changed = ++core_->version;
        const std::vector<std::shared_ptr<Subscriber>> targets = core_->subscribers;
        lock.unlock();
        for (const auto& subscriber : targets) {
            notify(core_, subscriber, changed);
        }
    }

    static void notify(
        const std::shared_ptr<Core>& core, const std::shared_ptr<Subscriber>& subscriber, std::uint64_t version)
    {
        {
            std::lock_guard lock(subscriber->mutex);
            if (!subscriber->active) {
                return;
            }
            subscriber->wanted = std::max(subscriber->wanted, version);
            if (subscriber->scheduled) {
                return;
            }
            subscriber->scheduled = true;
        }
        subscriber->dispatcher.post([weak = std::weak_ptr<Core>(core), subscriber] { deliver(weak, *subscriber); });
    }

    // Reads the value when it runs, not when it was posted: that is the conflation.
    static void deliver(const std::weak_ptr<Core>& weak, Subscriber& subscriber)
    {
        for (;;) {
            const std::shared_ptr<Core> core = weak.lock();
            std::optional<T> current;
            std::uint64_t version = 0;
            if (core != nullptr) {
                std::lock_guard lock(core->mutex);
                current.emplace(core->value);
                version = core->version;
            }
            {
                std::lock_guard lock(subscriber.mutex);
                if (!subscriber.active || !current) {
                    subscriber.scheduled = false;
                    return;
                }
            }
            if (!subscriber.last || !(*subscriber.last == *current)) {
                subscriber.last = current;
                subscriber.onValue(*current);
            }
            std::lock_guard lock(subscriber.mutex);
            if (subscriber.wanted <= version) {
                subscriber.scheduled = false;
                return;
            }
        }
    }

    std::shared_ptr<Core> core_;
};

} // namespace core
