pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The photos picked for a submission and the tile that picks again: alone, the tile fills the
// width at 96 dp; with photos, square tiles three to a row, 8 dp apart, the add tile last.
Item {
    id: grid

    property var photos: []
    property string label
    property bool enabled: true
    readonly property real tile: Math.max(0, (width - 2 * 8) / 3)

    signal addPhoto()

    implicitHeight: photos.length === 0 ? 96 : flow.implicitHeight

    EventAddPhoto {
        objectName: "events-photo-add"
        visible: grid.photos.length === 0
        width: grid.width
        height: 96
        label: grid.label
        enabled: grid.enabled
        onClicked: grid.addPhoto()
    }
    Flow {
        id: flow
        visible: grid.photos.length > 0
        width: grid.width
        spacing: 8

        Repeater {
            model: grid.photos
            Rectangle {
                id: photoTile
                required property string modelData
                objectName: "events-photo-tile"
                width: grid.tile
                height: grid.tile
                radius: 10
                color: grid.Theme.palette.line
                Accessible.name: EventsPageTexts.pendingPhotos

                RoundedClip {
                    anchors.fill: parent
                    radius: 10
                    Image {
                        anchors.fill: parent
                        source: photoTile.modelData
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        cache: false
                        sourceSize.width: 320
                        sourceSize.height: 320
                    }
                }
            }
        }
        EventAddPhoto {
            objectName: "events-photo-add"
            width: grid.tile
            height: grid.tile
            label: grid.label
            enabled: grid.enabled
            onClicked: grid.addPhoto()
        }
    }
}
