#pragma once

#include <cstdint>
#include <functional>

namespace testing_support {

/// Runs `write(1)`, `write(2)`, ... in a child process, which tells the parent each time a write
/// has returned, and kills the child with SIGKILL in the middle of its writes: after a few of
/// them, at a point of the next one picked by `seed` from the time a write takes. Returns how
/// many writes had returned; the one under way may have been committed or not. A child that ends
/// otherwise (a write threw) fails the test. The child runs only `write`: give it what it needs
/// made before the call (forked, it has no other thread).
[[nodiscard]] std::int64_t killDuringWrites(const std::function<void(std::int64_t)>& write, std::uint32_t seed);

} // namespace testing_support
