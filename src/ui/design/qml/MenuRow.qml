import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A tappable menu row: a tinted icon, the title and a chevron. Every row but the first has
// a hairline above it, indented to line up with the titles. Disabled, it is drawn at half
// opacity and ignores taps.
ColumnLayout {
    id: root

    property string title
    property string icon
    property bool first: false
    // The row's colour; undefined uses the ink colour for the icon and the text colour for
    // the title.
    property var tint: undefined
    readonly property color rowColor: tint !== undefined ? tint : Theme.palette.ink

    signal clicked()

    Layout.fillWidth: true
    spacing: 0

    Rectangle {
        objectName: "menuDivider"
        visible: !root.first
        Layout.fillWidth: true
        Layout.leftMargin: 56
        Layout.preferredHeight: 1
        color: Design.withAlpha(Theme.palette.line, 0.6)
    }

    Item {
        objectName: "menuRow"
        Layout.fillWidth: true
        implicitHeight: row.implicitHeight + 28
        scale: press.scale
        opacity: root.enabled ? 1 : 0.5
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.onPressAction: if (root.enabled) root.clicked()

        PressFeedback {
            id: press
            pressed: area.pressed
            reduced: root.Theme.reduced
        }

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 0

            Rectangle {
                objectName: "menuIconTile"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                radius: Corner.tile
                color: Design.withAlpha(root.rowColor, Theme.palette.dark ? 0.14 : 0.18)

                SvgIcon {
                    anchors.centerIn: parent
                    width: 17
                    height: 17
                    name: root.icon
                    color: root.rowColor
                }
            }

            Text {
                objectName: "menuTitle"
                Layout.fillWidth: true
                leftPadding: 12
                text: root.title
                textFormat: Text.PlainText
                color: root.tint !== undefined ? root.tint : Theme.palette.text
                elide: Text.ElideRight
            }

            SvgIcon {
                name: "filled/chevron_right"
                color: Theme.palette.muted
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: root.clicked()
        }
    }
}
