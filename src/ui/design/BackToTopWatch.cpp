/*
 * Re-evaluates the threshold on each change of offset or viewport. A negative answer cancels any
 * pending timer and clears the flag; a positive one starts the timer, whose timeout tests the
 * latest values again before setting it.
 */
#include "ui/design/BackToTopWatch.h"

namespace design {

bool backToTopWanted(double offset, double viewport, bool shown)
{
    if (offset <= 0 || viewport < 1) {
        return false;
    }
    // With a viewport of 800, the button comes on above 800 and, once shown, stays until the
    // offset is down to 720.
    return offset > viewport * (shown ? 0.9 : 1.0);
}

BackToTopWatch::BackToTopWatch(QObject* parent)
    : QObject(parent)
{
    delay_.setSingleShot(true);
    delay_.setInterval(SHOW_DELAY_MS);
    connect(&delay_, &QTimer::timeout, this, [this] {
        if (backToTopWanted(offset_, viewport_, wanted_)) {
            setWanted(true);
        }
    });
}

void BackToTopWatch::setOffset(qreal offset)
{
    if (offset != offset_) {
        offset_ = offset;
        Q_EMIT inputsChanged();
        follow();
    }
}

void BackToTopWatch::setViewport(qreal viewport)
{
    if (viewport != viewport_) {
        viewport_ = viewport;
        Q_EMIT inputsChanged();
        follow();
    }
}

void BackToTopWatch::follow()
{
    const bool next = backToTopWanted(offset_, viewport_, wanted_);
    if (!next) {
        delay_.stop();
        setWanted(false);
    } else if (!wanted_ && !delay_.isActive()) {
        // A timer already running is left alone, so further scrolling does not postpone the
        // button.
        delay_.start();
    }
}

void BackToTopWatch::setWanted(bool wanted)
{
    if (wanted != wanted_) {
        wanted_ = wanted;
        Q_EMIT wantedChanged();
    }
}

} // namespace design
