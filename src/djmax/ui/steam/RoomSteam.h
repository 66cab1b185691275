#pragma once

#include "djmax/ui/steam/SteamScreens.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// What a Steam page loaded by the DJMAX room uses to reach the room's one set of Steam screens,
/// kept as a child of the room.
class RoomSteam : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    Q_PROPERTY(djmax::ui::SteamScreens* screens READ screens NOTIFY roomChanged FINAL)

public:
    explicit RoomSteam(QObject* parent = nullptr);

    [[nodiscard]] QObject* room() const { return room_; }
    void setRoom(QObject* room);
    /// The room's screens; null while there is no room or it has none.
    [[nodiscard]] SteamScreens* screens() const;

Q_SIGNALS:
    void roomChanged();

private:
    QPointer<QObject> room_;
};

} // namespace djmax::ui
