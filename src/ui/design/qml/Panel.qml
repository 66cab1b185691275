import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The standard content card: a full-width card whose children stack 10 dp apart inside a
// 16 dp padding, aligned to the start.
CardSurface {
    id: root

    default property alias content: column.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
    }
}
