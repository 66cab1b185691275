#pragma once

#include "core/Failure.h"
#include "core/async/CancellableWait.h"
#include "core/async/ChannelClosed.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

namespace core {

/// A queue between tasks, for command loops: senders wait while it is full, receivers while it is empty,
/// both cancellably and never on Main (Main uses trySend and tryReceive). After close() the values already
/// queued are still received; then receive() throws ChannelClosed.
template <class T> class Channel {
public:
    static constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

    /// `capacity` is at least 1; `unlimited` never makes a sender wait.
    explicit Channel(std::size_t capacity = unlimited)
        : capacity_(capacity)
    {
        require(capacity >= 1);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Queues `value`, waiting for room; throws ChannelClosed when the channel is or becomes closed first.
    void send(T value)
    {
        detail::checkNotOnMain();
        std::unique_lock lock(mutex_);
        detail::waitCancellably(changed_, lock, [this] { return closed_ || items_.size() < capacity_; });
        if (closed_) {
            throw ChannelClosed();
        }
        items_.push_back(std::move(value));
        changed_.notify_all();
    }

    /// Queues `value` when there is room at once; false when full or closed.
    bool trySend(T value)
    {
        std::lock_guard lock(mutex_);
        if (closed_ || items_.size() >= capacity_) {
            return false;
        }
        items_.push_back(std::move(value));
        changed_.notify_all();
        return true;
    }

    /// Takes the oldest value, waiting for one; throws ChannelClosed once the channel is closed and empty.
    T receive()
    {
        detail::checkNotOnMain();
        std::unique_lock lock(mutex_);
        detail::waitCancellably(changed_, lock, [this] { return closed_ || !items_.empty(); });
        if (items_.empty()) {
            throw ChannelClosed();
        }
        return take();
    }

    /// Takes the oldest value when there is one.
    std::optional<T> tryReceive()
    {
        std::lock_guard lock(mutex_);
        if (items_.empty()) {
            return std::nullopt;
        }
        return take();
    }

    /// Refuses further values and wakes every waiter; false when it was closed already.
    bool close()
    {
        std::lock_guard lock(mutex_);
        if (closed_) {
            return false;
        }
        closed_ = true;
        changed_.notify_all();
        return true;
    }

    [[nodiscard]] bool isClosed() const
    {
        std::lock_guard lock(mutex_);
        return closed_;
    }

private:
    T take()
    {
        T value = std::move(items_.front());
        items_.pop_front();
        changed_.notify_all();
        return value;
    }

    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<T> items_;
    bool closed_ = false;
};

} // namespace core
