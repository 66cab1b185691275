#pragma once

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Deferred.h"
#include "core/async/Scope.h"

#include <stop_token>
#include <utility>

namespace core {

/// Tasks started from inside a task and bound to it: cancelling the calling task cancels them, and
/// leaving the block that holds them (normally or by a failure) cancels what still runs and waits
/// until every one of them has ended, so none outlives the data it was given. Worker threads only.
class ChildTasks {
public:
    ChildTasks()
        : scope_(Scope::failuresAwaited(), currentClock(), Scope::Kind::Plain)
        , link_(currentStopToken(), Cancel { &scope_ })
    {
    }

    ~ChildTasks()
    {
        nonCancellable([this] { scope_.cancelAndJoin(); });
    }

    ChildTasks(const ChildTasks&) = delete;
    ChildTasks& operator=(const ChildTasks&) = delete;

    /// Runs `body` on `dispatcher`; await() gives its value or rethrows its failure.
    template <class Body> [[nodiscard]] auto async(Dispatcher& dispatcher, Body body)
    {
        return scope_.async(dispatcher, std::move(body));
    }

    /// The value of `task`. When the task ended by a cancellation because the caller itself was
    /// cancelled, the caller's cancellation is thrown, so a time-out of the caller stays a time-out.
    template <class T> static T await(const Deferred<T>& task)
    {
        try {
            return task.await();
        } catch (const Cancelled&) {
            ensureActive();
            throw;
        }
    }

private:
    struct Cancel {
        Scope* scope;
        void operator()() const noexcept { scope->cancel(); }
    };

    Scope scope_;
    std::stop_callback<Cancel> link_;
};

} // namespace core
