#pragma once

#include "ui/design/BackHandlerItem.h"
#include "ui/design/RoomBackMotionQml.h"
#include "ui/design/SeekableTransition.h"
#include "ui/design/SeekableTransitionAdapter.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace motion {
class RoomBackGesture;
}

namespace design {

/// Follows back gestures with a room's back motion: while the finger moves the page being left
/// shrinks into a card over the page back leads to, and at the end the back is performed (`back()`
/// fires after the finishing motion) or abandoned (the pages return). A plain back (key, mouse
/// button) performs the back at once. Handles back while it is enabled and allowed; the motion is
/// reset whenever that ends, the page or the target changes, or the handler goes.
class RoomPredictiveBackHandler : public design::BackHandlerItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString current READ current WRITE setCurrent NOTIFY currentChanged FINAL)
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(
        design::SeekableTransition* transition READ transition WRITE setTransition NOTIFY transitionChanged FINAL)
    Q_PROPERTY(design::RoomBackMotionQml* motion READ motion WRITE setMotion NOTIFY motionChanged FINAL)

public:
    explicit RoomPredictiveBackHandler(QQuickItem* parent = nullptr);
    ~RoomPredictiveBackHandler() override;

    /// The key of the page shown now.
    [[nodiscard]] QString current() const { return current_; }
    void setCurrent(const QString& current);
    /// The key back leads to.
    [[nodiscard]] QString target() const { return target_; }
    void setTarget(const QString& target);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] SeekableTransition* transition() const { return transition_; }
    void setTransition(SeekableTransition* transition);
    [[nodiscard]] RoomBackMotionQml* motion() const { return motion_; }
    void setMotion(RoomBackMotionQml* motion);

    void handleBack() override;
    [[nodiscard]] bool predictive() const override { return true; }
    void gestureStarted() override;
    void gestureProgressed(const BackGestureStep& step) override;
    void gestureEnded(bool performed) override;

Q_SIGNALS:
    void currentChanged();
    void targetChanged();
    void reducedChanged();
    void transitionChanged();
    void motionChanged();
    /// Perform the back in the room's navigation.
    void back();

private:
    /// Resets the motion when a gesture runs that no longer fits what the handler shows.
    void checkFit();

    QString current_;
    QString target_;
    bool reduced_ = false;
    QPointer<SeekableTransition> transition_;
    QPointer<RoomBackMotionQml> motion_;
    SeekableTransitionAdapter adapter_ { nullptr };
    std::unique_ptr<motion::RoomBackGesture> gesture_;
};

} // namespace design
