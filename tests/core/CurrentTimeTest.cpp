/*
 * Brackets one reading of currentTimeMillis between two of the system clock, cut to milliseconds,
 * so it must share that clock's epoch and unit.
 */
#include "core/CurrentTime.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

TEST(CurrentTimeMillis, IsTheWallClockInMilliseconds)
{
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t now = core::currentTimeMillis();
    const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_GT(now, 1'600'000'000'000); // milliseconds, not seconds
}

} // namespace
