#pragma once

#include "core/async/Job.h"
#include "core/async/Scope.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace core {

/// One task tied to a key, as a screen ties background work to its inputs: launching with a key equal to the
/// last one does nothing; a different key cancels the running task and starts the new one. Destruction
/// cancels the task. Use a tuple as the key for several inputs. It launches into `scope`, which must
/// outlive it.
template <class Key> class KeyedTask {
public:
    KeyedTask(Scope& scope, Dispatcher& dispatcher)
        : scope_(scope)
        , dispatcher_(dispatcher)
    {
    }
    ~KeyedTask() { cancel(); }
    KeyedTask(const KeyedTask&) = delete;
    KeyedTask& operator=(const KeyedTask&) = delete;

    /// Starts `body` for `key` unless the last task was started for an equal key, whether or not it is
    /// still running. True when it started one.
    bool launch(const Key& key, std::function<void()> body)
    {
        std::optional<Job> previous;
        std::uint64_t mine = 0;
        {
            std::lock_guard lock(mutex_);
            if (key_ && *key_ == key) {
                return false;
            }
            key_ = key;
            mine = ++launches_;
            previous = std::exchange(job_, std::nullopt);
        }
        if (previous) {
            previous->cancel();
        }
        Job job = scope_.launch(dispatcher_, std::move(body));
        {
            std::lock_guard lock(mutex_);
            if (launches_ == mine) {
                job_ = job;
                return true;
            }
        }
        // A newer launch or a cancel() came in while this one started.
        job.cancel();
        return true;
    }

    /// Cancels the task and forgets its key, so the next launch starts whatever the key.
    void cancel()
    {
        std::optional<Job> previous;
        {
            std::lock_guard lock(mutex_);
            key_.reset();
            ++launches_;
            previous = std::exchange(job_, std::nullopt);
        }
        if (previous) {
            previous->cancel();
        }
    }

    /// The key of the last launch, unless cancelled since.
    [[nodiscard]] std::optional<Key> key() const
    {
        std::lock_guard lock(mutex_);
        return key_;
    }

    /// The job of the last launch, unless cancelled since.
    [[nodiscard]] std::optional<Job> job() const
    {
        std::lock_guard lock(mutex_);
        return job_;
    }

private:
    Scope& scope_;
    Dispatcher& dispatcher_;
    mutable std::mutex mutex_;
    std::optional<Key> key_;
    std::optional<Job> job_;
    std::uint64_t launches_ = 0;
};

} // namespace core
