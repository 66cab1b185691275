import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The guide's full-width primary button, at least 52 dp tall: the label with a forward arrow, or
// while `busy` a small spinner before the label. `busy` does not disable it by itself.
PushButton {
    id: root

    property bool busy: false

    variant: "filled"
    Layout.fillWidth: true
    Layout.minimumHeight: 52
    implicitHeight: Math.max(52, implicitContentHeight + topPadding + bottomPadding)

    // Replaces the style's item, so there is nothing to defer.
    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: root.busy ? 10 : 8
            layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight

            Spinner {
                objectName: "guide-button-spinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.busy
                running: root.busy
                width: 18
                height: 18
                color: root.Theme.palette.onAccent
            }

            Text {
                objectName: "buttonLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: root.Theme.palette.onAccent
            }

            SvgIcon {
                objectName: "guide-button-arrow"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.busy
                width: 18
                height: 18
                name: "filled/arrow_forward"
                color: root.Theme.palette.onAccent
                transform: Scale { origin.x: 9; xScale: root.mirrored ? -1 : 1 }
            }
        }
    }
}
