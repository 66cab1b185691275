/*
 * Moves each node of the job tree to Done: a task by way of Running, or straight from Pending when
 * cancelled early; a scope once it is cancelled and has no children left. Cancellation travels
 * down the tree, while completion and failures travel up through childCompleted and childFailed.
 * Each node guards its state with its own mutex_ and releases it before calling into another node,
 * because that call may come back and lock it again.
 */
#include "core/async/JobState.h"

#include "core/async/CancellableWait.h"
#include "core/async/Cancelled.h"
#include "core/async/TaskContext.h"

#include <utility>

namespace core::detail {

JobState::JobState(FailureHandler onFailure, Clock& clock, bool supervisor)
    : role_(Role::Scope)
    , supervisor_(supervisor)
    , onFailure_(std::make_shared<const FailureHandler>(std::move(onFailure)))
    , clock_(&clock)
    , phase_(Phase::Running)
{
}

// Members initialise in declaration order, and onFailure_ and clock_ are declared before parent_,
// so both are read before `parent` is moved from.
JobState::JobState(Role role, std::shared_ptr<JobState> parent, bool supervisor)
    : role_(role)
    , supervisor_(supervisor)
    , onFailure_(parent->onFailure_)
    , clock_(parent->clock_)
    , parent_(std::move(parent))
    , phase_(role == Role::Scope ? Phase::Running : Phase::Pending)
{
}

void JobState::attach()
{
    if (parent_ == nullptr) {
        return;
    }
    std::string message;
    {
        std::lock_guard lock(parent_->mutex_);
        // Tested under the lock that cancel() takes to copy the children: a node is either in that
        // copy or sees cancelled_ here, so none slips past a cancellation.
        if (!parent_->cancelled_) {
            slot_ = parent_->children_.insert(parent_->children_.end(), shared_from_this());
            attached_ = true;
            return;
        }
        message = parent_->message_;
    }
    cancel(message);
}

void JobState::run(const std::function<void()>& body) noexcept
{
    {
        std::lock_guard lock(mutex_);
        // A cancel that found the task pending completes it on its own thread, so the body must not
        // start after it, or joiners would be released while it runs.
        if (phase_ != Phase::Pending || cancelled_) {
            return;
        }
        phase_ = Phase::Running;
    }
    std::exception_ptr failure;
    bool endedByCancellation = false;
    {
        TaskContext context(*this, stop_.get_token(), *clock_);
        try {
            body();
        } catch (const Cancelled&) {
            endedByCancellation = true;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    std::shared_ptr<JobState> parent;
    {
        std::lock_guard lock(mutex_);
        failure_ = failure;
        // A body that throws Cancelled counts as cancelled even if nobody called cancel().
        cancelled_ = cancelled_ || endedByCancellation;
        parent = parent_;
    }
    // The handler runs before the job counts as completed, so whoever joins the job sees its report.
    if (failure != nullptr && parent != nullptr) {
        parent->childFailed(failure, role_ == Role::Launched);
    }
    complete();
}

void JobState::cancel(const std::string& message)
{
    std::list<std::shared_ptr<JobState>> children;
    bool completeNow = false;
    {
        std::lock_guard lock(mutex_);
        if (cancelled_ || phase_ == Phase::Done) {
            return;
        }
        cancelled_ = true;
        message_ = message;
        // A copy, because cancelling a pending child completes it at once and erases it from
        // children_. With two pending tasks under a scope, the first cancel leaves one child, the
        // second leaves none, and that last childCompleted completes the scope.
        children = children_;
        // A running task is left to complete when its body ends; a pending one has no body to wait
        // for.
        completeNow = role_ == Role::Scope ? children_.empty() : phase_ == Phase::Pending;
    }
    // Stop callbacks run on this thread inside request_stop(), so mutex_ must be free by now.
    stop_.request_stop();
    for (const std::shared_ptr<JobState>& child : children) {
        child->cancel(message);
    }
    if (completeNow) {
        complete();
    }
}

void JobState::join()
{
    checkNotOnMain();
    std::unique_lock lock(mutex_);
    waitCancellably(completed_, lock, [this] { return phase_ == Phase::Done; });
}

bool JobState::isActive() const
{
    std::lock_guard lock(mutex_);
    return !cancelled_ && failure_ == nullptr && phase_ != Phase::Done;
}

bool JobState::isCancelled() const
{
    std::lock_guard lock(mutex_);
    return cancelled_ || failure_ != nullptr;
}

bool JobState::isCompleted() const
{
    std::lock_guard lock(mutex_);
    return phase_ == Phase::Done;
}

std::string JobState::cancelMessage() const
{
    std::lock_guard lock(mutex_);
    return message_;
}

std::exception_ptr JobState::failure() const
{
    std::lock_guard lock(mutex_);
    return failure_;
}

void JobState::childFailed(const std::exception_ptr& failure, bool report)
{
    // A supervisor scope lets the siblings of a failed task go on; any other scope cancels itself
    // and all of them.
    if (!supervisor_) {
        cancel({});
    }
    if (report) {
        (*onFailure_)(failure);
    }
}

void JobState::childCompleted(std::list<std::shared_ptr<JobState>>::iterator slot)
{
    bool completeNow = false;
    {
        std::lock_guard lock(mutex_);
        children_.erase(slot);
        // An empty scope that is not cancelled stays open for further children.
        completeNow = role_ == Role::Scope && cancelled_ && children_.empty();
    }
    if (completeNow) {
        complete();
    }
}

void JobState::complete()
{
    // The parent may drop its last reference to this node below.
    const std::shared_ptr<JobState> self = shared_from_this();
    std::shared_ptr<JobState> parent;
    {
        std::lock_guard lock(mutex_);
        // Cancellation and the end of run() can both get here; only the first goes on, so the
        // parent is told once.
        if (phase_ == Phase::Done) {
            return;
        }
        phase_ = Phase::Done;
        // Parent and child own each other while the task lives; letting go here breaks that cycle.
        parent = std::move(parent_);
    }
    completed_.notify_all();
    // A node turned away by a cancelled parent has no slot_ to erase.
    if (parent != nullptr && attached_) {
        parent->childCompleted(slot_);
    }
}

} // namespace core::detail
