#pragma once

#include "core/async/Dispatcher.h"
#include "core/async/Scope.h"

namespace core {

/// Runs each task posted to it as a job in a child scope of `scope`, on `target`. So callbacks of
/// subscriptions become tasks of their owner: once the scope is cancelled none starts, cancelAndJoin
/// waits for those running, and a failure goes to the scope's handler. Destroying it cancels them.
class ScopeDispatcher final : public Dispatcher {
public:
    ScopeDispatcher(Scope& scope, Dispatcher& target);

    void post(std::function<void()> task) override;

private:
    Scope scope_;
    Dispatcher& target_;
};

} // namespace core
