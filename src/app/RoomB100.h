#pragma once

#include "app/B100RoomFeed.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace app {

/// What the room's "b100-image" page uses to reach the B100 export kept beside the room.
class RoomB100 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    /// Null while the room has no export.
    Q_PROPERTY(app::B100RoomFeed* feed READ feed NOTIFY roomChanged FINAL)

public:
    explicit RoomB100(QObject* parent = nullptr);

    [[nodiscard]] QObject* room() const { return room_; }
    void setRoom(QObject* room);
    [[nodiscard]] B100RoomFeed* feed() const { return B100RoomFeed::of(room_); }

Q_SIGNALS:
    void roomChanged();

private:
    QPointer<QObject> room_;
};

} // namespace app
