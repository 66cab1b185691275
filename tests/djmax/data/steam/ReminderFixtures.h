#pragma once

#include "FakeNotificationCenter.h"

#include "djmax/data/FakeResourceRoot.h"
#include "djmax/data/steam/PassReminder.h"

#include "core/UserDefaults.h"
#include "core/async/Dispatcher.h"
#include "core/text/Zone.h"
#include "support/TempDir.h"
#include "support/TestClock.h"

#include <memory>
#include <string>

namespace djmax::test {

/// Runs every task at once on the thread that posts it.
class InlineDispatcher final : public core::Dispatcher {
public:
    void post(std::function<void()> task) override { task(); }
};

/// The collaborators of a PassReminder in a test: its own clock, settings file, notification
/// center, shipped seasons and device zone.
struct ReminderWorld {
    explicit ReminderWorld(std::int64_t wallMillis = testing_support::TestClock::defaultWallMillis)
        : clock(wallMillis)
    {
    }

    [[nodiscard]] PassReminder reminder(core::Dispatcher& main)
    {
        return PassReminder(PassReminder::Collaborators { clock, defaults, center, resources, main,
            [this] { return *core::text::Zone::named(zone); }, "net.scorvane.app" });
    }

    testing_support::TempDir directory;
    testing_support::TestClock clock;
    std::shared_ptr<core::UserDefaults> defaults
        = std::make_shared<core::UserDefaults>((directory / "user-defaults.json").string());
    std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
    FakeResourceRoot resources;
    std::string zone = "Asia/Seoul";
};

} // namespace djmax::test
