#pragma once

#include "core/async/ScopedMainDispatcher.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"

namespace testing_support {

/// Main for one test: a test clock and a manual loop on the test's thread, installed as Main while this
/// object lives. Pump it with `loop.runUntilIdle()`, `loop.advanceBy(ms)` and `loop.runUntil(...)`.
struct TestMain {
    TestClock clock;
    ManualLoop loop { clock };
    core::ScopedMainDispatcher installed { loop };
};

} // namespace testing_support
