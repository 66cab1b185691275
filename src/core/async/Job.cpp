/*
 * Forwards each call on a job handle to the shared node behind it, so copies of a handle act on
 * the same task.
 */
#include "core/async/Job.h"

#include "core/async/JobState.h"

#include <utility>

namespace core {

Job::Job(std::shared_ptr<detail::JobState> state)
    : state_(std::move(state))
{
}

void Job::cancel(const std::string& message) const
{
    state_->cancel(message);
}

void Job::join() const
{
    // Returns only after a launched task's failure handler has run.
    state_->join();
}

bool Job::isActive() const
{
    return state_->isActive();
}

bool Job::isCancelled() const
{
    return state_->isCancelled();
}

bool Job::isCompleted() const
{
    return state_->isCompleted();
}

} // namespace core
