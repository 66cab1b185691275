import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// One tab of the glass tab bar: icon over label, in ink when chosen and muted otherwise; a tap
// (hop()) makes the icon hop 2 dp and settle back on a spring.
Item {
    id: root

    property string label
    property string icon
    property bool chosen: false

    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: chosen

    function hop() {
        if (root.Theme.reduced)
            return
        bounce.animateTo(-2, Motion.tween(90))
        settle.restart()
    }

    MotionValue {
        id: bounce
        target: 0
        reduced: root.Theme.reduced
    }
    Timer {
        id: settle
        interval: 90
        onTriggered: bounce.animateTo(0, Motion.spring(0.45, 700))
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        SvgIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 21
            height: 21
            name: root.icon
            color: root.chosen ? root.Theme.palette.ink : root.Theme.palette.muted
            transform: [
                Scale {
                    origin.x: 10.5
                    origin.y: 10.5
                    xScale: 1 - 0.025 * bounce.value
                    yScale: 1 - 0.025 * bounce.value
                },
                Translate { y: bounce.value }
            ]
        }
        Text {
            objectName: "tabLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            color: root.chosen ? root.Theme.palette.ink : root.Theme.palette.muted
            font.pixelSize: 11
            // Small labels on glass: hinted glyphs keep their full colour where distance fields blur.
            renderType: Text.NativeRendering
            textFormat: Text.PlainText
        }
    }
}
