import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The library tab as the room draws it alone: how many songs the catalog holds.
RoomPage {
    id: page

    objectName: "page:home:0"

    Note {
        text: page.room ? page.room.catalogLine : ""
    }
}
