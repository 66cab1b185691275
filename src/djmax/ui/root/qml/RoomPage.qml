import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// The frame of the room's own simple pages: a scrolling column under a heading.
Flickable {
    id: root

    property DjmaxRoomController room
    property alias title: heading.text
    default property alias content: column.data

    contentWidth: width
    contentHeight: column.implicitHeight + 40
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        x: 16
        y: 20
        width: root.width - 32
        spacing: 12

        Heading {
            id: heading
            Layout.fillWidth: true
        }
    }
}
