/*
 * Polls on the calling thread, sleeping 200 microseconds between tries; the condition is tested
 * before the deadline, so it runs at least once even with a zero limit.
 */
#include "support/Eventually.h"

#include "support/WaitLimit.h"

#include <thread>

namespace testing_support {

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto giveUp = std::chrono::steady_clock::now() + waitLimit(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace testing_support
