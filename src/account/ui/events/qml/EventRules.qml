import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// An event's rules on demand: the toggle row with its turning arrow, and the body below it.
ColumnLayout {
    id: rules

    property bool open: false
    property string body

    signal toggle()

    Layout.fillWidth: true
    spacing: 0

    MotionValue {
        id: turn
        target: rules.open ? 180 : 0
        animation: Motion.tween(200)
        reduced: rules.Theme.reduced
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight + 16
        Accessible.role: Accessible.Button
        Accessible.name: label.text

        RowLayout {
            id: header
            anchors.fill: parent
            anchors.topMargin: 8
            anchors.bottomMargin: 8

            Text {
                id: label
                objectName: "event-rules-toggle"
                Layout.fillWidth: true
                text: rules.open ? "收起活动规则" : "查看活动规则"
                color: rules.Theme.palette.ink
                font.weight: Font.DemiBold
                font.pixelSize: 14
            }
            SvgIcon {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                name: "filled/keyboard_arrow_down"
                color: rules.Theme.palette.ink
                rotation: turn.value
            }
        }
        TapHandler {
            onTapped: rules.toggle()
        }
    }

    Text {
        objectName: "event-rules-body"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: rules.open
        opacity: rules.open ? 1 : 0
        text: rules.body
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: rules.Theme.palette.text
        font.pixelSize: 14
        Behavior on opacity {
            enabled: !rules.Theme.reduced
            NumberAnimation { duration: 220 }
        }
    }
}
