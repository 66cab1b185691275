import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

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
                text: rules.open ? EventsPageTexts.rulesHide : EventsPageTexts.rulesShow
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

    // The body unfolds as it fades in (220 ms both) and folds as it fades out (180 and 150 ms);
    // under reduced motion it shows and hides at once.
    MotionValue {
        id: unfold
        reduced: rules.Theme.reduced
    }
    MotionValue {
        id: fade
        reduced: rules.Theme.reduced
    }
    onOpenChanged: {
        unfold.animateTo(open ? 1 : 0, Motion.tween(open ? 220 : 180))
        fade.animateTo(open ? 1 : 0, Motion.tween(open ? 220 : 150))
    }
    Component.onCompleted: {
        unfold.snapTo(open ? 1 : 0)
        fade.snapTo(open ? 1 : 0)
    }

    Item {
        objectName: "event-rules-fold"
        Layout.fillWidth: true
        implicitHeight: (body.implicitHeight + 4) * unfold.value
        visible: unfold.value > 0
        clip: true

        Text {
            id: body
            objectName: "event-rules-body"
            y: 4
            width: parent.width
            opacity: fade.value
            text: rules.body
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: rules.Theme.palette.text
            font.pixelSize: 14
        }
    }
}
