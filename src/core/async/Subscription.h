#pragma once

#include <functional>

namespace core {

/// Keeps a flow subscription alive; destroying or cancelling it ends the calls. A call that has already
/// begun on another thread may still finish, so cancel on the subscriber's own dispatcher to be sure.
class Subscription {
public:
    Subscription() = default;
    /// `cancel` ends the subscription; it runs once at most.
    explicit Subscription(std::function<void()> cancel);
    ~Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void cancel();
    [[nodiscard]] bool isActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

} // namespace core
