#pragma once

#include "ui/design/MotionPlan.h"
#include "ui/motion/MotionTokens.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The shared motion constants for QML, as the singleton `MotionTokens`.
class MotionTokensQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MotionTokens)
    QML_SINGLETON
    Q_PROPERTY(design::MotionPlan pressSpring READ pressSpring CONSTANT FINAL)
    Q_PROPERTY(design::MotionPlan selectSpring READ selectSpring CONSTANT FINAL)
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

    [[nodiscard]] MotionPlan pressSpring() const { return MotionPlan(motion::MotionTokens::pressSpring); }
    [[nodiscard]] MotionPlan selectSpring() const { return MotionPlan(motion::MotionTokens::selectSpring); }

private:
    qreal pressedScale_ = motion::MotionTokens::pressedScale;
    int enterMs_ = motion::MotionTokens::enterMs;
    int exitMs_ = motion::MotionTokens::exitMs;
    int fadeMs_ = motion::MotionTokens::fadeMs;
    int boundsMs_ = motion::MotionTokens::boundsMs;
    qreal pageScaleIn_ = motion::MotionTokens::pageScaleIn;
    qreal pageScaleOut_ = motion::MotionTokens::pageScaleOut;
    int pageScaleMs_ = motion::MotionTokens::pageScaleMs;
    int sectionShiftDp_ = motion::MotionTokens::sectionShiftDp;
    int sectionSlideMs_ = motion::MotionTokens::sectionSlideMs;
    int staggerMs_ = motion::MotionTokens::staggerMs;
    int staggerMax_ = motion::MotionTokens::staggerMax;
    int countUpMs_ = motion::MotionTokens::countUpMs;
    int auroraInMs_ = motion::MotionTokens::auroraInMs;
    int auroraOutMs_ = motion::MotionTokens::auroraOutMs;
    int auroraCycleMs_ = motion::MotionTokens::auroraCycleMs;
};

} // namespace design
