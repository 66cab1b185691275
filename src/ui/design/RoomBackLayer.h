#pragma once

#include "ui/design/RoomBackMotionQml.h"
#include "ui/motion/RoomBackLayerLook.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// Works out how one page of a room is drawn during a back gesture; RoomBackPage applies it.
/// Every value follows the motion, the progress and the page's size as they change.
class RoomBackLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(design::RoomBackMotionQml* motion READ motion WRITE setMotion NOTIFY inputChanged FINAL)
    Q_PROPERTY(qreal progress MEMBER progress_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(bool reduced MEMBER reduced_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString key MEMBER key_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(bool dark MEMBER dark_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(qreal width MEMBER width_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(qreal height MEMBER height_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(bool fillBackground READ fillBackground NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal scrimOpacity READ scrimOpacity NOTIFY lookChanged FINAL)
    /// The scrim's black, drawn at scrimOpacity.
    Q_PROPERTY(QColor scrimColor READ scrimColor CONSTANT FINAL)
    Q_PROPERTY(bool transformed READ transformed NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal scale READ scale NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal translateX READ translateX NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal translateY READ translateY NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY lookChanged FINAL)

public:
    explicit RoomBackLayer(QObject* parent = nullptr);

    [[nodiscard]] RoomBackMotionQml* motion() const { return motion_; }
    void setMotion(RoomBackMotionQml* motion);

    [[nodiscard]] bool fillBackground() const { return look_.fillBackground; }
    [[nodiscard]] qreal scrimOpacity() const { return look_.scrimOpacity; }
    [[nodiscard]] QColor scrimColor() const { return Qt::black; }
    [[nodiscard]] bool transformed() const { return look_.transformed; }
    [[nodiscard]] qreal scale() const { return look_.scale; }
    [[nodiscard]] qreal translateX() const { return look_.translateX; }
    [[nodiscard]] qreal translateY() const { return look_.translateY; }
    [[nodiscard]] qreal opacity() const { return look_.opacity; }
    [[nodiscard]] qreal cornerRadius() const { return look_.cornerRadius; }

Q_SIGNALS:
    void inputChanged();
    void lookChanged();

private:
    void update();

    QPointer<RoomBackMotionQml> motion_;
    QMetaObject::Connection motionChanges_;
    qreal progress_ = 0;
    bool reduced_ = false;
    QString key_;
    bool dark_ = true;
    qreal width_ = 0;
    qreal height_ = 0;
    motion::RoomBackLayerLook look_;
};

} // namespace design
