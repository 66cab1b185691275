#pragma once

#include "djmax/ui/design/AnimationSpec.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// An animation as QML passes it around; made by `Motion` and `MotionTokens`.
class MotionSpec {
    Q_GADGET
    QML_VALUE_TYPE(motionSpec)
    Q_PROPERTY(bool snap READ isSnap CONSTANT FINAL)

public:
    /// A snap.
    MotionSpec() = default;
    explicit MotionSpec(AnimationSpec animation);

    [[nodiscard]] const AnimationSpec& animation() const { return animation_; }
    [[nodiscard]] bool isSnap() const { return std::holds_alternative<SnapSpec>(animation_); }

    friend bool operator==(const MotionSpec&, const MotionSpec&) = default;

private:
    AnimationSpec animation_;
};

} // namespace djmax::ui
