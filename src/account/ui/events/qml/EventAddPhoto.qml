import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Scorvane.Design

// The tile that opens the photo picker: a dashed outline around the add-photo icon and its label.
Item {
    id: tile

    property string label
    property bool enabled: true
    readonly property color shade: enabled ? Theme.palette.ink : Theme.palette.muted

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: label

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Design.withAlpha(tile.shade, 0.7)
            strokeWidth: 1.5
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 3.3]
            startX: 10; startY: 0.75
            PathLine { x: tile.width - 10; y: 0.75 }
            PathArc { x: tile.width - 0.75; y: 10; radiusX: 9.25; radiusY: 9.25 }
            PathLine { x: tile.width - 0.75; y: tile.height - 10 }
            PathArc { x: tile.width - 10; y: tile.height - 0.75; radiusX: 9.25; radiusY: 9.25 }
            PathLine { x: 10; y: tile.height - 0.75 }
            PathArc { x: 0.75; y: tile.height - 10; radiusX: 9.25; radiusY: 9.25 }
            PathLine { x: 0.75; y: 10 }
            PathArc { x: 10; y: 0.75; radiusX: 9.25; radiusY: 9.25 }
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 4

        SvgIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "outlined/add_photo_alternate"
            color: tile.shade
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: tile.label
            color: tile.shade
            font.pixelSize: 12
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    TapHandler {
        enabled: tile.enabled
        onTapped: tile.clicked()
    }
}
