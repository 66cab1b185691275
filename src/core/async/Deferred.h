#pragma once

#include "core/async/DeferredState.h"
#include "core/async/Job.h"

#include <memory>
#include <utility>

namespace core {

/// A Job that produces a value. A failure stays with it for await() and never reaches the scope's handler.
template <class T> class Deferred : public Job {
public:
    /// Made by Scope::async.
    explicit Deferred(std::shared_ptr<detail::DeferredState<T>> state)
        : Job(state)
        , deferred_(std::move(state))
    {
    }

    /// Waits like join(), then returns the value, rethrows the task's failure, or throws Cancelled (with the
    /// task's message) when the task was cancelled.
    T await() const
    {
        join();
        return deferred_->result();
    }

private:
    std::shared_ptr<detail::DeferredState<T>> deferred_;
};

} // namespace core
