/*
 * Decides per key whether a figure animates or jumps to its target. A new key first passes through
 * remember(), which looks it up and sets the starting value, then run(), which records it and
 * starts the motion; the driver calls onFrame() until the animation ends. While QML builds the
 * object, setters only store their values, and componentComplete() does both steps once.
 */
#include "ui/design/CountUp.h"

#include "core/TextFormat.h"
#include "ui/design/CountUpKeys.h"
#include "ui/motion/MotionTokens.h"

#include <algorithm>
#include <string>

namespace design {

CountUp::CountUp(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void CountUp::setKey(const QVariant& key)
{
    if (key == key_) {
        return;
    }
    key_ = key;
    Q_EMIT keyChanged();
    if (!building_) {
        // Must come before run(), which adds the key: looked up afterwards, every key would seem
        // shown already and nothing would count up.
        remember();
        run();
    }
}

void CountUp::setTarget(double target)
{
    if (target == target_) {
        return;
    }
    target_ = target;
    Q_EMIT targetChanged();
    if (!building_) {
        run();
    }
}

void CountUp::setKeys(const QString& keys)
{
    if (keys == keys_) {
        return;
    }
    // Takes effect at the next lookup; the change itself restarts nothing.
    keys_ = keys;
    Q_EMIT keysChanged();
}

void CountUp::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    if (!building_) {
        run();
    }
}

double CountUp::value() const
{
    // The exact target at rest, not its float rounding.
    if (reduced_ || known_
        || (!animated_.isRunning() && static_cast<float>(animated_.value()) == static_cast<float>(target_))) {
        return target_;
    }
    return static_cast<float>(animated_.value());
}

void CountUp::setDecimals(int decimals)
{
    // Set from QML, so out-of-range counts are clamped rather than refused.
    decimals = std::clamp(decimals, 0, 9);
    if (decimals == decimals_) {
        return;
    }
    decimals_ = decimals;
    Q_EMIT decimalsChanged();
    // The value is the same, but text() notifies through this signal and must be read again.
    Q_EMIT valueChanged();
}

QString CountUp::text() const
{
    const std::string pattern = "%." + std::to_string(decimals_) + "f";
    return QString::fromStdString(core::format(pattern, { value() }));
}

void CountUp::classBegin()
{
    // Key, target and set name may be assigned in any order; acting on a half-set figure could
    // record a key in the wrong set.
    building_ = true;
}

void CountUp::componentComplete()
{
    building_ = false;
    remember();
    run();
}

// A new key starts from 0 unless it was shown before (or motion is reduced).
void CountUp::remember()
{
    known_ = CountUpKeys::named(keys_).contains(key_);
    driver_.stop();
    animated_.snapTo(known_ || reduced_ ? target_ : 0.0);
    Q_EMIT valueChanged();
}

void CountUp::run()
{
    const double before = value();
    const bool shownBefore = CountUpKeys::named(keys_).add(key_);
    // The first run for a key animates. A later target change finds the key recorded by that run
    // and jumps, even if the count was still going.
    if (shownBefore || reduced_) {
        driver_.stop();
        animated_.snapTo(target_);
    } else {
        animated_.animateTo(target_,
            motion::TweenPlan { motion::MotionTokens::countUpMs, 0, motion::Easing::standard() },
            driver_.ensureRunning());
    }
    if (value() != before) {
        Q_EMIT valueChanged();
    }
}

void CountUp::onFrame(int timeMs)
{
    const double before = value();
    // A false result means the animation has finished, so no more frames are requested.
    if (!animated_.update(timeMs)) {
        driver_.stop();
    }
    if (value() != before) {
        Q_EMIT valueChanged();
    }
}

} // namespace design
