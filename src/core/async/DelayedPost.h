#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace core {

/// Handle on a delayed post to Main. After cancel(), a task that has not started yet never runs;
/// cancel on Main to be sure of that, since a task already running on Main cannot be stopped.
class DelayedPost {
public:
    DelayedPost()
        : cancelled_(std::make_shared<std::atomic<bool>>(false))
    {
    }

    void cancel() const noexcept { cancelled_->store(true); }
    [[nodiscard]] bool isCancelled() const noexcept { return cancelled_->load(); }

    /// `task` wrapped so that it does nothing once this handle is cancelled; for Main implementations.
    [[nodiscard]] std::function<void()> guard(std::function<void()> task) const
    {
        return [cancelled = cancelled_, task = std::move(task)] {
            if (!cancelled->load()) {
                task();
            }
        };
    }

private:
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

} // namespace core
