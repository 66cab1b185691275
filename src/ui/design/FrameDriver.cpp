#include "ui/design/FrameDriver.h"

#include <utility>

namespace design {

FrameDriver::FrameDriver(QObject* parent, std::function<void(int)> onFrame)
    : QAbstractAnimation(parent)
    , onFrame_(std::move(onFrame))
{
}

int FrameDriver::ensureRunning()
{
    if (state() != Running) {
        // Starting reports time 0 at once, before the caller has set up what should move.
        starting_ = true;
        start();
        starting_ = false;
    }
    return currentTime();
}

void FrameDriver::updateCurrentTime(int currentTime)
{
    if (!starting_ && state() == Running) {
        onFrame_(currentTime);
    }
}

} // namespace design
