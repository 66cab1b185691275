/*
 * Checks, over a table of clock readings, how EventsState estimates the service's time from the
 * panel's own clock.
 */
#include "account/events/EventsState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

namespace account::events {
namespace {

// Elapsed milliseconds are cut to whole seconds: 3,605,999 - 5,000 gives 3,600 s. A clock that
// went back adds nothing, and a sum beyond the range stays at its maximum, as kMax - 10 plus 60
// does.
TEST(EventsState, TheServicesClockRunsOnWithThePanelsAndStopsAtTheEndOfTheRange)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The service's clock at load (seconds), the panel's clock then and now (milliseconds), the estimate.
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>> cases {
        { 1'700'000'000, 5'000, 5'000, 1'700'000'000 },
        { 1'700'000'000, 5'000, 3'605'999, 1'700'003'600 },
        { 1'700'000'000, 5'000, 4'000, 1'700'000'000 },
        { kMax, 5'000, 3'605'000, kMax },
        { kMax - 10, 0, 60'000, kMax },
        { kMax - 10, 0, 10'000, kMax },
        { std::numeric_limits<std::int64_t>::min(), 0, 1'000, std::numeric_limits<std::int64_t>::min() + 1 },
    };
    for (const auto& [atLoad, arrived, clock, expected] : cases) {
        EventsState state;
        state.serverNowAtLoad = atLoad;
        state.serverNowAt = arrived;
        state.clockNow = clock;
        EXPECT_EQ(state.estimatedServerNow(), expected) << atLoad << " " << clock;
    }
}

} // namespace
} // namespace account::events
