/*
 * Wraps a motion::ContentTransform in a value type whose getters read straight from the wrapped
 * copy. Timings pass through one helper that turns an absent tween into a default plan, so QML
 * never has to test for a missing part. End values such as scales and slides are handed over
 * unchanged.
 */
#pragma once

#include "ui/design/MotionPlan.h"
#include "ui/motion/ContentTransform.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace design {

/// A ContentTransform as QML reads it; a part that does not move is a snap.
class ContentTransformQml {
    Q_GADGET
    QML_VALUE_TYPE(contentTransform)
    Q_PROPERTY(design::MotionPlan enterFade READ enterFade CONSTANT FINAL)
    Q_PROPERTY(qreal enterScaleFrom READ enterScaleFrom CONSTANT FINAL)
    Q_PROPERTY(design::MotionPlan enterScale READ enterScale CONSTANT FINAL)
    Q_PROPERTY(qreal enterSlideFrom READ enterSlideFrom CONSTANT FINAL)
    Q_PROPERTY(design::MotionPlan enterSlide READ enterSlide CONSTANT FINAL)
    Q_PROPERTY(design::MotionPlan exitFade READ exitFade CONSTANT FINAL)
    Q_PROPERTY(qreal exitScaleTo READ exitScaleTo CONSTANT FINAL)
    Q_PROPERTY(design::MotionPlan exitScale READ exitScale CONSTANT FINAL)
    Q_PROPERTY(qreal exitSlideTo READ exitSlideTo CONSTANT FINAL)
    Q_PROPERTY(design::MotionPlan exitSlide READ exitSlide CONSTANT FINAL)
    Q_PROPERTY(qreal zIndex READ zIndex CONSTANT FINAL)
    Q_PROPERTY(bool sizeTransform READ sizeTransform CONSTANT FINAL)

public:
    // Wraps a default ContentTransform, so a value can exist before a real transform is given.
    ContentTransformQml() = default;
    // Explicit, so a motion transform becomes the QML form only where the code asks for it.
    explicit ContentTransformQml(motion::ContentTransform transform)
        : transform_(std::move(transform))
    {
    }

    [[nodiscard]] MotionPlan enterFade() const { return motionOf(transform_.enter.fade); }
    // Returned even when the scale has no tween; enterScale() then gives the default plan.
    [[nodiscard]] qreal enterScaleFrom() const { return transform_.enter.scaleFrom; }
    [[nodiscard]] MotionPlan enterScale() const { return motionOf(transform_.enter.scale); }
    [[nodiscard]] qreal enterSlideFrom() const { return transform_.enter.slideFrom; }
    [[nodiscard]] MotionPlan enterSlide() const { return motionOf(transform_.enter.slide); }
    [[nodiscard]] MotionPlan exitFade() const { return motionOf(transform_.exit.fade); }
    [[nodiscard]] qreal exitScaleTo() const { return transform_.exit.scaleTo; }
    [[nodiscard]] MotionPlan exitScale() const { return motionOf(transform_.exit.scale); }
    [[nodiscard]] qreal exitSlideTo() const { return transform_.exit.slideTo; }
    [[nodiscard]] MotionPlan exitSlide() const { return motionOf(transform_.exit.slide); }
    [[nodiscard]] qreal zIndex() const { return transform_.zIndex; }
    [[nodiscard]] bool sizeTransform() const { return transform_.sizeTransform; }

    // Compares the wrapped transforms, so two separately built values with equal parts are equal.
    friend bool operator==(const ContentTransformQml&, const ContentTransformQml&) = default;

private:
    // If a transform sets only the enter fade, enterFade() carries that tween while enterScale()
    // and enterSlide() both return MotionPlan().
    [[nodiscard]] static MotionPlan motionOf(const std::optional<motion::TweenPlan>& tween)
    {
        return tween ? MotionPlan(*tween) : MotionPlan();
    }

    // No getter alters it, which is what lets the properties be CONSTANT: a different transform
    // arrives as a whole new value.
    motion::ContentTransform transform_;
};

} // namespace design
