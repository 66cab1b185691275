#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/motion/RoomSwitchTimeline.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// A switch between game rooms behind a full-screen cover, for RoomSwitchCover to draw. start()
/// shows the cover over the current room, emits switchRoom() once the screen is covered, and
/// takes the cover away over the new room. Rooms are game ids.
class RoomSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString target READ target NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY targetChanged FINAL)
    Q_PROPERTY(qreal cover READ cover NOTIFY coverChanged FINAL)
    Q_PROPERTY(qreal outerOpacity READ outerOpacity NOTIFY coverChanged FINAL)
    Q_PROPERTY(qreal innerOpacity READ innerOpacity NOTIFY coverChanged FINAL)
    Q_PROPERTY(qreal innerScale READ innerScale NOTIFY coverChanged FINAL)

public:
    explicit RoomSwitch(QObject* parent = nullptr);

    /// The room being switched to; empty while no cover shows.
    [[nodiscard]] QString target() const { return target_; }
    [[nodiscard]] bool shown() const { return timeline_.shown(); }
    [[nodiscard]] qreal cover() const { return timeline_.cover(); }
    [[nodiscard]] qreal outerOpacity() const { return motion::RoomSwitchTimeline::outerOpacity(timeline_.cover()); }
    [[nodiscard]] qreal innerOpacity() const { return motion::RoomSwitchTimeline::innerOpacity(timeline_.cover()); }
    [[nodiscard]] qreal innerScale() const
    {
        return motion::RoomSwitchTimeline::innerScale(timeline_.cover(), timeline_.reduced());
    }

    /// Switches to `room`; ignored while a switch runs.
    Q_INVOKABLE void start(const QString& room, bool reduced);
    /// Ends any switch at once.
    Q_INVOKABLE void finish();

Q_SIGNALS:
    void targetChanged();
    void coverChanged();
    /// The screen is covered: change the room now.
    void switchRoom(const QString& room);

private:
    void onFrame(int timeMs);
    void setTarget(const QString& target);

    motion::RoomSwitchTimeline timeline_;
    QString target_;
    FrameDriver driver_;
};

} // namespace design
