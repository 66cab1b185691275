#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

/// Polls `condition` (state that worker threads change without a signal a test could wait on)
/// until it holds; false once `limit` of real time has passed, so a fault fails the test instead
/// of hanging it.
[[nodiscard]] bool eventually(
    const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));

} // namespace testing_support
