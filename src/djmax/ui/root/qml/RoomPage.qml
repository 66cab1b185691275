import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// The frame of the room's own simple pages: a scrolling column under the page header.
Flickable {
    id: root

    property DjmaxRoomController room
    default property alias content: column.data

    contentWidth: width
    contentHeight: column.implicitHeight + 24
    bottomMargin: PageInsets.bottom
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // The column keeps the page's side padding, centred on wide windows.
    ColumnLayout {
        id: column
        x: root.PageInsets.side
        y: 4
        width: root.width - 2 * x
        spacing: 12

        PageHeadingSlot {
            Layout.fillWidth: true
        }
    }
}
