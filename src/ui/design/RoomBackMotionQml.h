#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/motion/RoomBackMotion.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace design {

/// One room's back motion for QML: made once per room with the key of its first page, handed to
/// RoomPredictiveBackHandler and to every page's RoomBackPage. Its values change on frames while
/// a gesture settles.
class RoomBackMotionQml : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(RoomBackMotion)
    Q_PROPERTY(QString initialKey READ initialKey WRITE setInitialKey FINAL)
    Q_PROPERTY(bool active READ active NOTIFY changed FINAL)
    Q_PROPERTY(QString owner READ owner NOTIFY changed FINAL)
    Q_PROPERTY(int edge READ edge NOTIFY changed FINAL)
    Q_PROPERTY(qint64 generation READ generation NOTIFY changed FINAL)
    Q_PROPERTY(qreal verticalDrag READ verticalDrag NOTIFY changed FINAL)
    Q_PROPERTY(qreal commitProgress READ commitProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString target READ target NOTIFY changed FINAL)

public:
    explicit RoomBackMotionQml(QObject* parent = nullptr);

    [[nodiscard]] QString initialKey() const { return initialKey_; }
    /// Read once, when QML has built the object.
    void setInitialKey(const QString& key) { initialKey_ = key; }

    [[nodiscard]] bool active() const { return motion_->active(); }
    [[nodiscard]] QString owner() const { return QString::fromStdString(motion_->owner()); }
    [[nodiscard]] int edge() const { return motion_->edge(); }
    [[nodiscard]] qint64 generation() const { return motion_->generation(); }
    [[nodiscard]] qreal verticalDrag() const { return motion_->verticalDrag(); }
    [[nodiscard]] qreal commitProgress() const { return motion_->commitProgress(); }
    [[nodiscard]] QString target() const { return QString::fromStdString(motion_->target()); }

    /// Abandons any gesture and settling at once.
    Q_INVOKABLE void reset();

    [[nodiscard]] motion::RoomBackMotion& motion() { return *motion_; }
    /// The frame clock the settling runs on, in milliseconds.
    [[nodiscard]] double now() { return driver_.ensureRunning(); }
    /// Call after driving the motion: tells QML and keeps frames coming while it settles.
    void publish();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void onFrame(int timeMs);

    QString initialKey_;
    std::unique_ptr<motion::RoomBackMotion> motion_;
    FrameDriver driver_;
};

} // namespace design
