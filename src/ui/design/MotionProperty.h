#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/design/MotionPlan.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace design {

/// What MotionValue and MotionColor share, whatever moves: the animation (a critically damped
/// spring unless set), reduced motion, the frame clock, and the rule that the first target
/// given while QML builds the object is its starting point. The protected helpers drive an
/// AnimatedFloat or an AnimatedColor and announce what changed.
// Subclasses name this base in full: Qt 6.4's QML type registrar does not look a base's bare name
// up in the namespace, and QML tooling would lose the inherited properties.
class MotionProperty : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(design::MotionPlan animation READ animation WRITE setAnimation NOTIFY animationChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)

public:
    [[nodiscard]] MotionPlan animation() const { return animation_; }
    void setAnimation(const MotionPlan& animation);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] virtual bool running() const = 0;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void valueChanged();
    void targetChanged();
    void animationChanged();
    void reducedChanged();
    void runningChanged();

protected:
    explicit MotionProperty(QObject* parent);

    /// A new `target` property: the starting point while QML builds the object, else a move
    /// there with `animation` (none when it is the target already).
    template <typename Animated, typename Value> void retarget(Animated& animated, const Value& target)
    {
        if (building_) {
            snap(animated, target);
        } else if (target != animated.target()) {
            animate(animated, target, animation_);
        }
    }

    template <typename Animated, typename Value> void snap(Animated& animated, const Value& value)
    {
        publishAround(animated, [&] {
            driver_.stop();
            animated.snapTo(value);
        });
    }

    template <typename Animated, typename Value>
    void animate(Animated& animated, const Value& target, const MotionPlan& animation)
    {
        if (reduced_ || animation.isSnap()) {
            snap(animated, target);
            return;
        }
        publishAround(animated, [&] {
            animated.animateTo(target, animation.animation(), driver_.ensureRunning());
            if (!animated.isRunning()) {
                driver_.stop();
            }
        });
    }

    template <typename Animated> void advance(Animated& animated, int timeMs)
    {
        publishAround(animated, [&] {
            if (!animated.update(timeMs)) {
                driver_.stop();
            }
        });
    }

private:
    /// Jumps to the target, for reduced motion turned on mid-move.
    virtual void settle() = 0;
    virtual void onFrame(int timeMs) = 0;

    template <typename Animated, typename Change> void publishAround(const Animated& animated, const Change& change)
    {
        const auto oldValue = animated.value();
        const auto oldTarget = animated.target();
        const bool wasRunning = animated.isRunning();
        change();
        if (animated.target() != oldTarget) {
            Q_EMIT targetChanged();
        }
        if (animated.value() != oldValue) {
            Q_EMIT valueChanged();
        }
        if (animated.isRunning() != wasRunning) {
            Q_EMIT runningChanged();
        }
    }

    MotionPlan animation_ { motion::SpringPlan {} };
    bool reduced_ = false;
    bool building_ = false;
    FrameDriver driver_;
};

} // namespace design
