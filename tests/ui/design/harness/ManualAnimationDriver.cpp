#include "ui/design/harness/ManualAnimationDriver.h"

#include <QCoreApplication>

namespace design::testing {

namespace {

// Starting and stopping animations reaches Qt's timers through two rounds of posted calls.
void settleTimers()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

ManualAnimationDriver::ManualAnimationDriver()
{
    // Animations stopped just before leave the shared timer with a stale last tick until
    // their posted stop runs; let it run first, so the first step counts in full.
    settleTimers();
    install();
}

ManualAnimationDriver::~ManualAnimationDriver()
{
    // Stops posted by animations that ended before this driver should still reach it.
    settleTimers();
    uninstall();
}

void ManualAnimationDriver::start()
{
    elapsed_ = 0;
    QAnimationDriver::start();
}

void ManualAnimationDriver::advanceBy(int ms)
{
    // Animations started since the last step join the timer before this step counts.
    settleTimers();
    // While Qt has the driver stopped nothing runs, and the idle time must not count.
    if (isRunning()) {
        elapsed_ += ms;
        advance();
    }
}

} // namespace design::testing
