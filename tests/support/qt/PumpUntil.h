#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

/// Runs the Qt event loop in short slices until `done` holds; false when `timeout` passes
/// first. For answers that arrive through real I/O (D-Bus, sockets, image loads), which no
/// test clock can drive.
[[nodiscard]] bool pumpUntil(
    const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace testing_support
