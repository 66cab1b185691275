import QtQuick
import Scorvane.Design

// A toggle chip of a filter sheet: outlined in its tone colour when off, filled with its
// bright colour (and labelled in navy) when on. The caller keeps the selection.
Rectangle {
    id: root

    property bool selected: false
    property string text
    property color bright
    property color tone
    property int labelSize: 14
    // A leading icon, placed before the label.
    default property alias leading: icon.data

    signal clicked()

    implicitHeight: 32
    implicitWidth: row.implicitWidth + row.anchors.leftMargin + 16
    radius: 8
    color: selected ? bright : "transparent"
    border.width: 1
    border.color: selected ? bright : tone
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.clicked()

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: icon.visible ? 8 : 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Item {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: children.length > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }

        Text {
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: root.selected ? root.Theme.palette.onAccent : root.tone
            font.pixelSize: root.labelSize
            font.weight: Font.Medium
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
