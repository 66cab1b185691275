import QtQuick
import Scorvane.Design

// Pull-to-refresh around a list: pulling `flickable` down from its top past the threshold and
// letting go calls `refresh`, and an indicator at the top shows the pull and then the caller's
// running refresh. F5 and Ctrl+R are the room's keys (a second shortcut on them here would make
// both ambiguous, and neither would fire). With `pullEnabled` false the content stays as it is,
// usable, with no gesture and no indicator. The caller owns `refreshing`.
Item {
    id: root

    property bool refreshing: false
    property bool pullEnabled: true
    property real indicatorOffset: 0
    property Flickable flickable: null
    default property alias content: holder.data

    signal refresh()

    readonly property real pull: flickable && pullEnabled ? Math.max(0, -flickable.verticalOvershoot) : 0
    readonly property real indicatorDistance: PullRefresh.distance(pull)

    objectName: pullEnabled ? "home-pull-refresh" : ""

    Item {
        id: holder
        anchors.fill: parent
    }

    Connections {
        target: root.flickable
        enabled: root.pullEnabled
        function onDraggingChanged() {
            if (!root.flickable.dragging && PullRefresh.refreshes(root.pull, root.refreshing))
                root.refresh()
        }
    }

    Rectangle {
        id: indicator
        objectName: "pull-indicator"
        visible: root.pullEnabled && (root.refreshing || root.indicatorDistance > 0)
        width: 36
        height: 36
        radius: 18
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.indicatorOffset + (root.refreshing ? 16 : Math.min(root.indicatorDistance, 96) - height)
        color: root.Theme.palette.panel
        border.width: 1
        border.color: root.Theme.palette.line

        SvgIcon {
            anchors.centerIn: parent
            width: 22
            height: 22
            name: "filled/refresh"
            color: root.Theme.palette.ink
            rotation: root.refreshing ? spin.angle : root.indicatorDistance * 3

            QtObject {
                id: spin
                property real angle: 0
            }

            NumberAnimation {
                target: spin
                property: "angle"
                running: indicator.visible && root.refreshing && !root.Theme.reduced
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
    }
}
