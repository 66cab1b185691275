/*
 * Builds the time-out message, so a limit of 1500 reads "Timed out waiting for 1500 ms".
 */
#include "core/async/Cancelled.h"

#include <array>
#include <charconv>

namespace core {

std::string TimeoutCancelled::describe(std::int64_t limitMillis)
{
    std::array<char, 24> digits {};
    // Any 64-bit value fits: the longest takes 20 characters with its sign.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), limitMillis).ptr;
    return "Timed out waiting for " + std::string(digits.data(), end) + " ms";
}

} // namespace core
