import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The song list's header: the count, the sort and filter controls, the grid toggle, and why the
// catalog could not be read.
ColumnLayout {
    id: root

    required property LibraryState state
    // {count, grid, catalogError}
    required property var payload

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        Note { objectName: "library-count"; text: root.payload.count; Layout.fillWidth: true }
        LibraryControls { state: root.state }
        IconButton {
            objectName: "library-grid-toggle"
            Accessible.name: root.payload.grid ? LibraryTexts.list : LibraryTexts.packGrid
            onClicked: root.state.grid = !root.state.grid
            SvgIcon {
                anchors.centerIn: parent
                width: 22
                height: 22
                name: root.payload.grid ? "filled/list" : "filled/grid_view"
                color: Theme.palette.text
            }
        }
    }
    Note { visible: text.length > 0; text: root.payload.catalogError }
}
