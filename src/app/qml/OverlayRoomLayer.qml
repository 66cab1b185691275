import QtQuick
import Scorvane.Room

// The page of an overlay room as its host brings it over the rooms: the room's own page, loaded
// by its address and built afresh for each generation of the room.
Item {
    id: roomLayer

    property OverlayRoom room
    property bool interactive: false

    signal close()

    Loader {
        id: pageLoader
        anchors.fill: parent
        readonly property int generation: roomLayer.room !== null ? roomLayer.room.generation : 0
        onGenerationChanged: build()
        Component.onCompleted: build()
        onLoaded: {
            item.room = Qt.binding(() => roomLayer.room)
            item.interactive = Qt.binding(() => roomLayer.interactive)
            item.close.connect(roomLayer.close)
        }

        // A room gone takes nothing away: the page it leaves fades out with the host.
        function build() {
            if (roomLayer.room === null)
                return
            source = ""
            setSource(roomLayer.room.page, { "room": roomLayer.room })
        }
    }
}
