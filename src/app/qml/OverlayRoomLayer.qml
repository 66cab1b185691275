import QtQuick
import Scorvane.Room

// The page of an overlay room as its host brings it over the rooms: the room's own page, loaded
// by its address and built afresh for each generation of the room.
Item {
    id: layer

    property OverlayRoom room
    property bool interactive: false

    signal close()

    Loader {
        id: pageLoader
        anchors.fill: parent
        readonly property int generation: layer.room !== null ? layer.room.generation : 0
        onGenerationChanged: build()
        Component.onCompleted: build()
        onLoaded: {
            item.room = Qt.binding(() => layer.room)
            item.interactive = Qt.binding(() => layer.interactive)
            item.close.connect(layer.close)
        }

        // A room gone takes nothing away: the page it leaves fades out with the host.
        function build() {
            if (layer.room === null)
                return
            source = ""
            setSource(layer.room.page, { "room": layer.room })
        }
    }
}
