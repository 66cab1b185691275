import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// The scores tab as the room draws it alone: the key mode.
RoomPage {
    id: page

    objectName: "page:home:1"

    SlidingTabs {
        objectName: "mode-tabs"
        Layout.fillWidth: true
        options: [{ value: 4, label: DjmaxRoomTexts.keys4, sub: null }, { value: 5, label: DjmaxRoomTexts.keys5, sub: null },
            { value: 6, label: DjmaxRoomTexts.keys6, sub: null }, { value: 8, label: DjmaxRoomTexts.keys8, sub: null }]
        selected: page.room ? page.room.location.mode : 4
        onSelect: value => page.room.changeMode(value)
    }

    Note {
        text: page.room ? page.room.playerLine : ""
    }
}
