#pragma once

#include "ui/motion/AnimationPlan.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace design {

/// An animation as QML passes it around; made by `Motion` and `MotionTokens`.
class MotionPlan {
    Q_GADGET
    QML_VALUE_TYPE(motionPlan)
    Q_PROPERTY(bool snap READ isSnap CONSTANT FINAL)

public:
    /// A snap.
    MotionPlan() = default;
    explicit MotionPlan(motion::AnimationPlan animation);

    [[nodiscard]] const motion::AnimationPlan& animation() const { return animation_; }
    [[nodiscard]] bool isSnap() const { return std::holds_alternative<motion::SnapPlan>(animation_); }

    friend bool operator==(const MotionPlan&, const MotionPlan&) = default;

private:
    motion::AnimationPlan animation_;
};

} // namespace design
