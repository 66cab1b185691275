pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// The price-history chart of one history: the all-time and three-month lows with the last sale,
// then the step curve of the last three months with its price labels, dates and read-out. The
// curve is scrubbed with the mouse (press, drag, hover) and with Left and Right, and draws itself
// in from the left when a new history arrives, unless motion is reduced.
ColumnLayout {
    id: root

    property SteamHistoryChartModel model: null
    property real progress: 1

    spacing: 12

    Connections {
        target: root.model
        function onHistoryChanged() { root.enter() }
    }
    Component.onCompleted: enter()

    function enter() {
        entrance.stop()
        if (root.Theme.reduced) {
            root.progress = 1
            return
        }
        root.progress = 0
        entrance.duration = root.model ? root.model.entranceMs : 520
        entrance.start()
    }

    NumberAnimation {
        id: entrance
        target: root
        property: "progress"
        to: 1
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
    }

    Panel {
        objectName: "steam-history-summary"
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0
                Note { text: SteamTexts.historicalLow }
                Heading { text: root.model ? root.model.sourceLow : "" }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0
                Note { text: SteamTexts.threeMonthLow }
                Heading { text: root.model ? root.model.windowLow : "" }
            }
        }
        Rectangle {
            visible: root.model !== null && root.model.hasSale
            Layout.fillWidth: true
            implicitHeight: 1
            color: root.Theme.palette.line
        }
        Note { visible: root.model !== null && root.model.hasSale; text: root.model ? root.model.saleDates : "" }
        Text {
            visible: root.model !== null && root.model.hasSale
            text: root.model ? root.model.salePrice : ""
            textFormat: Text.PlainText
            color: root.Theme.palette.text
            font.pixelSize: TypeScale.body
            font.weight: Font.DemiBold
        }
    }

    Panel {
        objectName: "steam-history-chart"

        RowLayout {
            Layout.fillWidth: true
            Heading { Layout.fillWidth: true; text: SteamTexts.lastThreeMonths }
            Note { Layout.fillWidth: false; visible: root.model !== null && root.model.stale; text: SteamTexts.cached }
            IconButton {
                objectName: "steam-history-info"
                Accessible.name: SteamTexts.priceSource
                onClicked: root.model.toggleSource()
                iconName: "filled/info"
                iconColor: root.Theme.palette.muted
                iconSize: 18
            }
        }

        Note {
            visible: root.model !== null && !root.model.hasPoints
            text: SteamTexts.noPricesInRange
        }

        Note {
            objectName: "steam-history-readout"
            visible: root.model !== null && root.model.hasPoints
            text: root.model ? root.model.readout : ""
        }

        RowLayout {
            visible: root.model !== null && root.model.hasPoints
            Layout.fillWidth: true
            spacing: 8

            ColumnLayout {
                Layout.preferredHeight: 190
                Layout.alignment: Qt.AlignTop
                Repeater {
                    model: root.model ? root.model.priceLabels : []
                    Text {
                        required property string modelData
                        required property int index
                        Layout.alignment: Qt.AlignTop
                        Layout.fillHeight: index === 1
                        verticalAlignment: index === 1 ? Text.AlignVCenter : Text.AlignTop
                        text: modelData
                        textFormat: Text.PlainText
                        color: root.Theme.palette.muted
                        font.pixelSize: TypeScale.label
                    }
                }
            }

            SteamHistorySurface {
                Layout.fillWidth: true
                Layout.preferredHeight: 190
                model: root.model
                progress: root.progress
            }
        }

        RowLayout {
            visible: root.model !== null && root.model.hasPoints
            Layout.fillWidth: true
            Note { text: root.model ? root.model.startDate : "" }
            Note { horizontalAlignment: Text.AlignRight; text: root.model ? root.model.endDate : "" }
        }

        Note {
            objectName: "steam-history-source"
            visible: root.model !== null && root.model.showSource
            text: root.model ? root.model.sourceNote : ""
        }
    }
}
