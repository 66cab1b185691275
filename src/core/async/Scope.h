#pragma once

#include "core/async/Deferred.h"
#include "core/async/Job.h"
#include "core/async/SystemClock.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace core {

class Dispatcher;

/// Owns tasks. No exception leaves a task: a Cancelled ends it quietly, and any other failure of a launched
/// task goes to the scope's handler, on the thread where it happened. In a supervisor scope (the default)
/// the siblings go on; in a plain scope the failure also cancels the scope with every task in it.
/// Cancelling a scope cancels its child scopes. Destroying a scope cancels it without waiting.
class Scope {
public:
    using FailureHandler = std::function<void(std::exception_ptr)>;

    enum class Kind {
        Supervisor, ///< a child's failure leaves its siblings alone
        Plain, ///< a child's failure cancels the whole scope
    };

    /// The handler of a scope whose tasks end every failure themselves: each catches what it expects
    /// and answers with it (an outcome, a "not found", a stored failure), or runs on a ScreenWork,
    /// which words and reports it. Nothing is left for the scope, so it drops what reaches it. Not
    /// for a task that lets a failure go hoping someone hears it: give its scope the app's handler.
    [[nodiscard]] static FailureHandler failuresHandledByTasks();

    /// The handler of a scope that only runs async() tasks: each failure goes back to whoever
    /// awaits the task, and none ever reaches a handler.
    [[nodiscard]] static FailureHandler failuresAwaited();

    /// A root scope. `onFailure` must not throw. Tasks wait (`delay`, `withTimeout`) on `clock`.
    explicit Scope(FailureHandler onFailure, Clock& clock = systemClock(), Kind kind = Kind::Supervisor);
    ~Scope();
    Scope(Scope&& other) noexcept;
    Scope& operator=(Scope&& other) noexcept;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Runs `body` on `dispatcher` as a new task. In a cancelled scope the job is born cancelled and the body
    /// never runs.
    Job launch(Dispatcher& dispatcher, std::function<void()> body);

    /// Like launch, for a body that returns a value.
    template <class Body> [[nodiscard]] Deferred<std::invoke_result_t<Body&>> async(Dispatcher& dispatcher, Body body)
    {
        using T = std::invoke_result_t<Body&>;
        auto state = std::make_shared<detail::DeferredState<T>>(node());
        detail::DeferredState<T>* raw = state.get();
        start(dispatcher, state, [raw, body = std::move(body)]() mutable { raw->compute(body); });
        return Deferred<T>(std::move(state));
    }

    /// A scope under this one, with the same handler and clock.
    [[nodiscard]] Scope child(Kind kind = Kind::Supervisor);

    /// Cancels every task and child scope; later launches are born cancelled.
    void cancel(const std::string& message = {});

    /// Cancels, then waits until every task here and in the child scopes has ended. Never on Main.
    void cancelAndJoin(const std::string& message = {});

    /// Not cancelled yet.
    [[nodiscard]] bool isActive() const;

    [[nodiscard]] Clock& clock() const;

private:
    explicit Scope(std::shared_ptr<detail::JobState> node);
    /// The scope's node; a moved-from scope has none and fails a state check.
    [[nodiscard]] const std::shared_ptr<detail::JobState>& node() const;
    void start(Dispatcher& dispatcher, const std::shared_ptr<detail::JobState>& task, std::function<void()> body);

    std::shared_ptr<detail::JobState> node_;
};

} // namespace core
