pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Steam

// The chart's drawing surface: the grid, the curve revealed from the left, the dot of a one-point
// window and the selection marks. Scrubbing: press and drag (clamped to the surface), hover, and
// Left or Right once focused.
Item {
    id: root

    property SteamHistoryChartModel model: null
    property real progress: 1

    objectName: "steam-chart-surface"
    activeFocusOnTab: true
    Accessible.role: Accessible.Chart
    Accessible.name: model ? model.description : ""

    Keys.onLeftPressed: root.model.step(-1)
    Keys.onRightPressed: root.model.step(1)

    Repeater {
        model: 5
        Rectangle {
            required property int index
            y: index * root.height * 0.25
            width: root.width
            height: 1
            color: root.Theme.palette.line
        }
    }

    Item {
        id: reveal
        width: curve.revealWidth
        height: root.height + 2 * curve.strokeWidth
        y: -curve.strokeWidth
        clip: true

        SteamChartItem {
            id: curve
            objectName: "steam-chart-curve"
            y: curve.strokeWidth
            width: root.width
            height: root.height
            model: root.model
            progress: root.progress
            ink: root.Theme.palette.ink
        }
    }

    Rectangle {
        objectName: "steam-chart-dot"
        visible: root.model !== null && root.model.pointCount === 1
        x: curve.firstPoint.x - 3
        y: curve.firstPoint.y - 3
        width: 6
        height: 6
        radius: 3
        color: root.Theme.palette.ink
    }

    Rectangle {
        objectName: "steam-chart-selection"
        visible: root.model !== null && root.model.selected >= 0
        x: curve.selectionPoint.x
        width: 1
        height: root.height
        color: root.Theme.palette.muted
    }

    Rectangle {
        visible: root.model !== null && root.model.selected >= 0
        x: curve.selectionPoint.x - 4
        y: curve.selectionPoint.y - 4
        width: 8
        height: 8
        radius: 4
        color: root.Theme.palette.ink
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: function(mouse) {
            root.forceActiveFocus()
            root.model.scrubAt(mouse.x, width)
        }
        onPositionChanged: function(mouse) {
            root.model.scrubAt(Math.max(0, Math.min(mouse.x, width)), width)
        }
    }
}
