import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// How one figure changed over the successful queries: `points` holds one point per query,
// oldest first (x: epoch milliseconds, y: the figure), and `unit` follows every value. The
// line draws itself in; a slider moves the marker from query to query.
ColumnLayout {
    id: root

    property var points: []
    property string unit
    readonly property int count: model.count

    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true
    spacing: 8

    CurveModel {
        id: model
        points: root.points
        unit: root.unit
    }

    Empty {
        objectName: "curveEmpty"
        visible: root.count === 0
        text: DesignTexts.noHistory
    }

    Note {
        objectName: "curveLabel"
        visible: root.count > 0
        text: model.label
    }

    CurveChart {
        objectName: "curveChart"
        visible: root.count > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 140
        points: root.points
        selectedIndex: model.selectedIndex
        palette: root.Theme.palette
        reduced: root.Theme.reduced
        Accessible.role: Accessible.Chart
        Accessible.name: model.description
    }

    RowLayout {
        visible: root.count > 0
        Layout.fillWidth: true

        Note { objectName: "curveFirstDate"; Layout.fillWidth: false; text: model.firstDate }
        Item { Layout.fillWidth: true }
        Note { objectName: "curveLastDate"; Layout.fillWidth: false; visible: root.count >= 2; text: model.lastDate }
    }

    TrackSlider {
        objectName: "curveSlider"
        visible: root.count >= 2
        Layout.fillWidth: true
        from: 0
        to: Math.max(root.count - 1, 1)
        stepSize: 1
        snapMode: TrackSlider.SnapAlways
        value: model.selectedIndex
        onMoved: model.select(value)
    }

    Note {
        objectName: "curveFirstQuery"
        visible: root.count === 1
        text: DesignTexts.firstQuery
    }
}
