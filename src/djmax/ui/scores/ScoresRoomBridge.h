#pragma once

#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/scores/ScoresSession.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// Connects the scores pages to the DJMAX room: it follows the room's data, navigation and
/// recommendations into one ScoresState and turns the pages' actions into the room's. A page makes
/// one and sets its `room`; the open state of the player radar card lives with the room's key.
class ScoresRoomBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::DjmaxRoomController* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    Q_PROPERTY(djmax::ui::ScoresSession* session READ session CONSTANT FINAL)

public:
    explicit ScoresRoomBridge(QObject* parent = nullptr);

    [[nodiscard]] DjmaxRoomController* room() const { return room_; }
    void setRoom(DjmaxRoomController* room);
    [[nodiscard]] ScoresSession* session() { return &session_; }

Q_SIGNALS:
    void roomChanged();

private:
    void update();
    [[nodiscard]] ScoresActions actions();

    QPointer<DjmaxRoomController> room_;
    ScoresSession session_;
    bool radarExpanded_ = false;
};

} // namespace djmax::ui
