import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The head card of the score board for one key mode (`snapshot`, a djmax::Snapshot): the
// DJ POWER figure in the class's gradient (a flowing rainbow for upper classes), the class in
// its colour with its badge, the total contribution and the board count (`count`, or null to
// count the records). Without a DJ CLASS it counts the stored records instead.
Panel {
    id: root

    property var snapshot
    property var count: null
    readonly property bool resumed: Qt.application.state === Qt.ApplicationActive
        || Qt.application.state === Qt.ApplicationInactive

    ClassSummaryModel {
        id: model
        snapshot: root.snapshot
        count: root.count
        palette: root.Theme.palette
    }
    // An upper class and any other class keep a phase each.
    FlowPhase {
        id: upperPhase
        running: model.upper && !root.Theme.reduced && root.resumed
        cycleMs: 8000
    }
    FlowPhase {
        id: stillPhase
        running: false
        cycleMs: 8000
    }

    RowLayout {
        Layout.fillWidth: true

        Note { Layout.fillWidth: false; text: "DJ POWER" }
        Item { Layout.fillWidth: true }
        Note { objectName: "summaryMode"; Layout.fillWidth: false; text: model.keyMode }
    }

    // The figure only exists with a class, so a card without one never uses up its count-up.
    Loader {
        Layout.fillWidth: true
        sourceComponent: model.hasClass ? classCard : noClassCard
    }

    Component {
        id: noClassCard

        ColumnLayout {
            spacing: 10

            Heading { objectName: "summaryHeading"; text: "暂无 DJ CLASS" }
            Note { objectName: "summaryRecords"; text: model.recordsNote }
        }
    }

    Component {
        id: classCard

        ColumnLayout {
            spacing: 10

            RowLayout {
                Layout.fillWidth: true

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 0

                    RainbowPower {
                        objectName: "summaryPower"
                        colors: model.gradient
                        value: model.djPower
                        phase: model.upper ? upperPhase.phase : stillPhase.phase
                        button: model.button
                    }
                    Text {
                        objectName: "summaryClass"
                        text: model.classLabel
                        textFormat: Text.PlainText
                        color: model.classColor
                        font.pixelSize: 12
                    }
                }

                Image {
                    objectName: "summaryBadge"
                    visible: model.hasBadge
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    Layout.alignment: Qt.AlignVCenter
                    source: model.badge
                    fillMode: Image.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: model.classText
                }
            }

            RowLayout {
                Layout.fillWidth: true

                Note { objectName: "summaryContribution"; Layout.fillWidth: false; text: model.contribution }
                Item { Layout.fillWidth: true }
                Note { objectName: "summaryCount"; Layout.fillWidth: false; text: model.boardCount }
            }
        }
    }
}
