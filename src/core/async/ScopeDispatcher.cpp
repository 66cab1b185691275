/*
 * Launches each posted task in a child scope and drops the returned Job, leaving the scope alone
 * to track it.
 */
#include "core/async/ScopeDispatcher.h"

#include <utility>

namespace core {

ScopeDispatcher::ScopeDispatcher(Scope& scope, Dispatcher& target)
    : scope_(scope.child())
    , target_(target)
{
}

void ScopeDispatcher::post(std::function<void()> task)
{
    static_cast<void>(scope_.launch(target_, std::move(task)));
}

} // namespace core
