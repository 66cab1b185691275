#pragma once

#include "core/async/Cancelled.h"
#include "core/async/JobState.h"

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace core::detail {

/// A task's state together with the result it produces for await().
template <class T> class DeferredState final : public JobState {
public:
    explicit DeferredState(std::shared_ptr<JobState> parent)
        : JobState(Role::Deferred, std::move(parent), true)
    {
    }

    /// Runs `body` and keeps what it returns; called inside run().
    template <class Body> void compute(Body& body)
    {
        if constexpr (std::is_void_v<T>) {
            body();
        } else {
            value_.emplace(body());
        }
    }

    /// The outcome once completed: the value, the task's failure rethrown, or Cancelled.
    T result() const
    {
        if (const std::exception_ptr failed = failure()) {
            std::rethrow_exception(failed);
        }
        if (isCancelled()) {
            throw Cancelled(cancelMessage());
        }
        if constexpr (!std::is_void_v<T>) {
            return *value_;
        }
    }

private:
    struct Nothing { };
    // Written by the body before completion and read after join(), which orders the two.
    std::optional<std::conditional_t<std::is_void_v<T>, Nothing, T>> value_;
};

} // namespace core::detail
