/*
 * Starts tasks and child scopes as nodes under the scope's own node, and cancels that node when
 * the scope is destroyed or assigned over. Launching attaches the task to the tree first and then
 * posts its body to the dispatcher. Destruction requests cancellation without waiting;
 * cancelAndJoin() also waits for the children to end.
 */
#include "core/async/Scope.h"

#include "core/Failure.h"
#include "core/async/Dispatcher.h"
#include "core/async/JobState.h"

#include <utility>

namespace core {

namespace {

/// The failure was dealt with by its task, or comes back through await() instead.
void nothingToReport(const std::exception_ptr& /*failure*/) { }

} // namespace

Scope::FailureHandler Scope::failuresHandledByTasks()
{
    return nothingToReport;
}

Scope::FailureHandler Scope::failuresAwaited()
{
    return nothingToReport;
}

Scope::Scope(FailureHandler onFailure, Clock& clock, Kind kind)
{
    require(static_cast<bool>(onFailure));
    node_ = std::make_shared<detail::JobState>(std::move(onFailure), clock, kind == Kind::Supervisor);
}

Scope::Scope(std::shared_ptr<detail::JobState> node)
    : node_(std::move(node))
{
}

Scope::~Scope()
{
    // A moved-from scope has no node and nothing to cancel.
    if (node_ != nullptr) {
        node_->cancel({});
    }
}

Scope::Scope(Scope&& other) noexcept
    : node_(std::move(other.node_))
{
}

Scope& Scope::operator=(Scope&& other) noexcept
{
    if (this != &other) {
        if (node_ != nullptr) {
            node_->cancel({});
        }
        node_ = std::move(other.node_);
    }
    return *this;
}

Job Scope::launch(Dispatcher& dispatcher, std::function<void()> body)
{
    auto task = std::make_shared<detail::JobState>(detail::JobState::Role::Launched, node(), true);
    start(dispatcher, task, std::move(body));
    return Job(std::move(task));
}

void Scope::start(Dispatcher& dispatcher, const std::shared_ptr<detail::JobState>& task, std::function<void()> body)
{
    // Attached before posting, so a cancellation of the scope reaches the task while it is still
    // queued. If the scope is cancelled already, the task completes here and the posted run()
    // returns without calling the body.
    task->attach();
    try {
        dispatcher.post([task, body = std::move(body)] { task->run(body); });
    } catch (...) {
        // Nothing will run the task, so end it here rather than leave joiners waiting.
        task->cancel({});
        throw;
    }
}

Scope Scope::child(Kind kind)
{
    auto created = std::make_shared<detail::JobState>(detail::JobState::Role::Scope, node(), kind == Kind::Supervisor);
    created->attach();
    return Scope(std::move(created));
}

void Scope::cancel(const std::string& message)
{
    node()->cancel(message);
}

void Scope::cancelAndJoin(const std::string& message)
{
    node()->cancel(message);
    // On Main this throws, but the cancellation above has been requested by then.
    node_->join();
}

bool Scope::isActive() const
{
    return node()->isActive();
}

Clock& Scope::clock() const
{
    return node()->clock();
}

const std::shared_ptr<detail::JobState>& Scope::node() const
{
    // Fails for a scope that has been moved from.
    check(node_ != nullptr);
    return node_;
}

} // namespace core
