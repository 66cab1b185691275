import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A full-width card that stacks menu rows with no padding or spacing of its own.
CardSurface {
    id: root

    default property alias content: column.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    RoundedClip {
        anchors.fill: parent
        radius: Corner.card

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
        }
    }
}
