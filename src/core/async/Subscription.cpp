/*
 * Holds one cancel callback that moves between instances; destruction, move assignment and
 * explicit cancelling all run it through cancel().
 */
#include "core/async/Subscription.h"

#include <utility>

namespace core {

Subscription::Subscription(std::function<void()> cancel)
    : cancel_(std::move(cancel))
{
}

Subscription::~Subscription()
{
    cancel();
}

Subscription::Subscription(Subscription&& other) noexcept
    : cancel_(std::exchange(other.cancel_, nullptr))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        cancel();
        cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
}

void Subscription::cancel()
{
    // The member is emptied before the call, so a callback that re-enters cancel() finds nothing
    // to run.
    if (std::function<void()> cancel = std::exchange(cancel_, nullptr)) {
        cancel();
    }
}

} // namespace core
