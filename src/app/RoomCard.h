#pragma once

#include "app/CardRoomFeed.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace app {

/// What the room's "profile-card" page uses to reach the player card editor kept beside the room.
class RoomCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    /// Null while the room has no card.
    Q_PROPERTY(app::CardRoomFeed* feed READ feed NOTIFY roomChanged FINAL)

public:
    explicit RoomCard(QObject* parent = nullptr);

    [[nodiscard]] QObject* room() const { return room_; }
    void setRoom(QObject* room);
    [[nodiscard]] CardRoomFeed* feed() const { return CardRoomFeed::of(room_); }

Q_SIGNALS:
    void roomChanged();

private:
    QPointer<QObject> room_;
};

} // namespace app
