#include "app/SingleInstance.h"

#include "support/qt/PrivateSessionBus.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <future>

namespace app {
namespace {

const QString kName = QStringLiteral("net.scorvane.test");

// The later start calls the first one and waits for its answer, so it runs on a thread of its own
// while the first one's loop is pumped here.
SingleInstance::Role claimElsewhere(testing_support::PrivateSessionBus& bus, const QString& connection)
{
    auto later = std::async(std::launch::async, [&] {
        SingleInstance instance(bus.connect(connection), kName);
        return instance.claim();
    });
    EXPECT_TRUE(testing_support::pumpUntil(
        [&] { return later.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
    return later.get();
}

TEST(SingleInstance, TheFirstStartOwnsTheNameAndEachLaterStartRaisesItAndEnds)
{
    testing_support::PrivateSessionBus bus;
    ASSERT_TRUE(bus.running());
    SingleInstance first(bus.connect(QStringLiteral("first")), kName);
    QSignalSpy raised(&first, &SingleInstance::activated);

    ASSERT_EQ(first.claim(), SingleInstance::Role::Primary);
    EXPECT_EQ(claimElsewhere(bus, QStringLiteral("second")), SingleInstance::Role::Secondary);
    EXPECT_EQ(claimElsewhere(bus, QStringLiteral("third")), SingleInstance::Role::Secondary);

    EXPECT_EQ(raised.count(), 2);
    EXPECT_EQ(first.openRequests().value(), 2) << "each later start counts one open request";
}

TEST(SingleInstance, WithoutASessionBusTheAppRunsAlone)
{
    SingleInstance alone(QDBusConnection(QStringLiteral("no-bus")), kName);
    EXPECT_EQ(alone.claim(), SingleInstance::Role::Alone);
    EXPECT_EQ(alone.openRequests().value(), 0);
}

TEST(SingleInstance, TheNameIsFreeAgainOnceTheFirstStartEnds)
{
    testing_support::PrivateSessionBus bus;
    ASSERT_TRUE(bus.running());
    {
        SingleInstance first(bus.connect(QStringLiteral("first")), kName);
        ASSERT_EQ(first.claim(), SingleInstance::Role::Primary);
    }
    SingleInstance next(bus.connect(QStringLiteral("next")), kName);
    EXPECT_EQ(next.claim(), SingleInstance::Role::Primary);
}

} // namespace
} // namespace app
