import QtQuick
import Scorvane.Design

// A flat text button at least 48 dp high, labelled in the ink colour.
Item {
    id: root

    property string text
    property int horizontalAlignment: Text.AlignLeft

    signal clicked()

    implicitWidth: label.implicitWidth + 24
    implicitHeight: Math.max(48, label.implicitHeight + 16)
    opacity: enabled ? (area.pressed ? 0.6 : 1) : 0.38
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled) root.clicked()

    Text {
        id: label
        objectName: "textButtonLabel"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: root.horizontalAlignment
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.Theme.palette.ink
        font.pixelSize: TypeScale.body
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
