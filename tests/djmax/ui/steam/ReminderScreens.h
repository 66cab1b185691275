#pragma once

#include "djmax/data/steam/ReminderFixtures.h"
#include "djmax/ui/steam/PassReminderUi.h"

#include "core/async/Dispatchers.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

namespace djmax::ui::testing {

/// The reminder screens' surroundings: Main on the test's Qt loop, a notification center in memory
/// and the services that the shell would fill, with a version code and a settings page that the
/// test controls.
struct ReminderScreens {
    ReminderScreens()
    {
        world.resources.put("steam-passes.json", "[]");
        services.setReminders(world.reminder(core::Dispatchers::mainImmediate()), 7, [this] {
            ++settingsOpened;
            return settingsOpen;
        });
    }

    void reinstall(std::int32_t versionCode)
    {
        services.setReminders(world.reminder(core::Dispatchers::mainImmediate()), versionCode, [this] {
            ++settingsOpened;
            return settingsOpen;
        });
    }

    /// Waits until the center has been asked for its settings `count` times in all, then lets the
    /// hand-off to Main that follows run: for checks that a flow changed nothing.
    void settleAfter(int count)
    {
        EXPECT_TRUE(testing_support::pumpUntil([&] { return world.center->settingsAsked >= count; }))
            << world.center->settingsAsked << " of " << count;
        (void)testing_support::pumpUntil([] { return false; }, std::chrono::milliseconds(5));
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    djmax::test::ReminderWorld world;
    PassReminderUi services;
    bool settingsOpen = false;
    int settingsOpened = 0;
};

} // namespace djmax::ui::testing
