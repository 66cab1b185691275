/*
 * Keeps a timeline, the frame clock and the target room in step. start() begins the timeline,
 * frames move the cover and pass on the moment to switch, and the end of the timeline or finish()
 * stops the clock and empties the target.
 */
#include "ui/design/RoomSwitch.h"

namespace design {

RoomSwitch::RoomSwitch(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void RoomSwitch::start(const QString& room, bool reduced)
{
    if (!timeline_.start(reduced, driver_.ensureRunning())) {
        return;
    }
    // Set only once the timeline has started: targetChanged also announces `shown`, which is read
    // from the timeline.
    setTarget(room);
    Q_EMIT coverChanged();
}

void RoomSwitch::finish()
{
    driver_.stop();
    timeline_.finish();
    setTarget(QString());
}

void RoomSwitch::onFrame(int timeMs)
{
    const qreal before = timeline_.cover();
    const std::int64_t generation = timeline_.generation();
    const bool switchNow = timeline_.frame(timeMs);
    if (timeline_.cover() != before) {
        Q_EMIT coverChanged();
    }
    if (switchNow) {
        Q_EMIT switchRoom(target_);
    }
    // A handler may have finished or restarted the switch; its own state stands then.
    if (timeline_.generation() == generation && !timeline_.shown()) {
        driver_.stop();
        setTarget(QString());
    }
}

void RoomSwitch::setTarget(const QString& target)
{
    if (target_ != target) {
        target_ = target;
        Q_EMIT targetChanged();
    }
}

} // namespace design
