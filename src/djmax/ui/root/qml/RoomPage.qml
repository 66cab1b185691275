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
    bottomMargin: PageInsets.bottom
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // The column keeps the page's side padding, centred on wide windows.
    ColumnLayout {
        id: column
        x: root.PageInsets.side
        y: 20
        width: root.width - 2 * x
        spacing: 12

        Heading {
            id: heading
            Layout.fillWidth: true
        }
    }
}
