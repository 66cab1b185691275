#pragma once

namespace app {

/// Lets one automatic start-up refresh run per process, however often the rooms are rebuilt.
/// Main thread only.
class HomeStartupGate {
public:
    /// True on the first call only.
    [[nodiscard]] bool claim();
    [[nodiscard]] bool claimed() const { return claimed_; }

private:
    bool claimed_ = false;
};

} // namespace app
