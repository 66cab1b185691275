/*
 * Republishes the C++ MotionTokens to QML under the same name, so both sides share one set of
 * values. Springs are wrapped in a MotionPlan on each read, while plain numbers are copied into
 * members when the singleton is made. Each property is CONSTANT and has no change signal, so the
 * members must not change afterwards.
 */
#pragma once

#include "djmax/ui/design/MotionPlan.h"
#include "djmax/ui/design/MotionTokens.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The shared motion constants for QML, as the singleton `MotionTokens`.
class MotionTokensQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MotionTokens)
    QML_SINGLETON
    Q_PROPERTY(djmax::ui::MotionPlan pressSpring READ pressSpring CONSTANT FINAL)
    Q_PROPERTY(djmax::ui::MotionPlan selectSpring READ selectSpring CONSTANT FINAL)
    Q_PROPERTY(qreal pressedScale MEMBER pressedScale_ CONSTANT FINAL)
    Q_PROPERTY(int enterMs MEMBER enterMs_ CONSTANT FINAL)
    Q_PROPERTY(int exitMs MEMBER exitMs_ CONSTANT FINAL)
    Q_PROPERTY(int fadeMs MEMBER fadeMs_ CONSTANT FINAL)
    Q_PROPERTY(int boundsMs MEMBER boundsMs_ CONSTANT FINAL)
    Q_PROPERTY(qreal pageScaleIn MEMBER pageScaleIn_ CONSTANT FINAL)
    Q_PROPERTY(qreal pageScaleOut MEMBER pageScaleOut_ CONSTANT FINAL)
    Q_PROPERTY(int pageScaleMs MEMBER pageScaleMs_ CONSTANT FINAL)
    Q_PROPERTY(int sectionShiftDp MEMBER sectionShiftDp_ CONSTANT FINAL)
    Q_PROPERTY(int sectionSlideMs MEMBER sectionSlideMs_ CONSTANT FINAL)
    Q_PROPERTY(int staggerMs MEMBER staggerMs_ CONSTANT FINAL)
    Q_PROPERTY(int staggerMax MEMBER staggerMax_ CONSTANT FINAL)
    Q_PROPERTY(int countUpMs MEMBER countUpMs_ CONSTANT FINAL)
    Q_PROPERTY(int auroraInMs MEMBER auroraInMs_ CONSTANT FINAL)
    Q_PROPERTY(int auroraOutMs MEMBER auroraOutMs_ CONSTANT FINAL)
    Q_PROPERTY(int auroraCycleMs MEMBER auroraCycleMs_ CONSTANT FINAL)

public:
    using QObject::QObject;

    // Springs go through a getter because QML needs them as a MotionPlan, not as the C++ spec.
    [[nodiscard]] MotionPlan pressSpring() const { return MotionPlan(MotionTokens::pressSpring); }
    [[nodiscard]] MotionPlan selectSpring() const { return MotionPlan(MotionTokens::selectSpring); }

private:
    // A MEMBER property reads a data member of this object, hence these copies. A new number needs
    // both a member here and a Q_PROPERTY line above.
    qreal pressedScale_ = MotionTokens::pressedScale;
    int enterMs_ = MotionTokens::enterMs;
    int exitMs_ = MotionTokens::exitMs;
    int fadeMs_ = MotionTokens::fadeMs;
    int boundsMs_ = MotionTokens::boundsMs;
    qreal pageScaleIn_ = MotionTokens::pageScaleIn;
    qreal pageScaleOut_ = MotionTokens::pageScaleOut;
    int pageScaleMs_ = MotionTokens::pageScaleMs;
    // Passed on as it is; nothing here scales it to pixels.
    int sectionShiftDp_ = MotionTokens::sectionShiftDp;
    int sectionSlideMs_ = MotionTokens::sectionSlideMs;
    int staggerMs_ = MotionTokens::staggerMs;
    // A cap on the item index, not a time: appearMotion() multiplies the capped index by staggerMs
    // to get the delay.
    int staggerMax_ = MotionTokens::staggerMax;
    int countUpMs_ = MotionTokens::countUpMs;
    int auroraInMs_ = MotionTokens::auroraInMs;
    int auroraOutMs_ = MotionTokens::auroraOutMs;
    int auroraCycleMs_ = MotionTokens::auroraCycleMs;
};

} // namespace djmax::ui
