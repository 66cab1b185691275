pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets

// The head card of the score board for one key mode (`snapshot`, a djmax::Snapshot): the
// DJ POWER figure in the class's gradient (a flowing rainbow for upper classes), the class in
// its colour with its badge, the total contribution and the board count (`count`, or null to
// count the records). Without a DJ CLASS it counts the stored records instead.
Panel {
    id: root

    property var snapshot
    property var count: null

    ClassSummaryModel {
        id: summary
        snapshot: root.snapshot
        count: root.count
        palette: root.Theme.palette
    }
    // An upper class and any other class keep a phase each.
    FlowPhase {
        id: upperPhase
        running: summary.upper && !root.Theme.reduced && AppLifecycle.shown
        cycleMs: 8000
    }
    FlowPhase {
        id: stillPhase
        running: false
        cycleMs: 8000
    }

    RowLayout {
        Layout.fillWidth: true

        Note { Layout.fillWidth: false; text: DjmaxWidgetsTexts.powerCaption }
        Item { Layout.fillWidth: true }
        Note { objectName: "summaryMode"; Layout.fillWidth: false; text: summary.keyMode }
    }

    ColumnLayout {
        visible: !summary.hasClass
        Layout.fillWidth: true
        spacing: 10

        Heading { objectName: "summaryHeading"; text: DjmaxWidgetsTexts.noClassHeading }
        Note { objectName: "summaryRecords"; text: summary.recordsNote }
    }

    // The figure only exists with a class, so a card without one never uses up its count-up. A
    // repeater of at most one card rather than a loader: Qt 6.4's loader cannot build a
    // component bound to this file.
    Repeater {
        model: summary.hasClass ? 1 : 0

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                Layout.fillWidth: true

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 0

                    RainbowPower {
                        objectName: "summaryPower"
                        colors: summary.gradient
                        value: summary.djPower
                        phase: summary.upper ? upperPhase.phase : stillPhase.phase
                        button: summary.button
                    }
                    Text {
                        objectName: "summaryClass"
                        text: summary.classLabel
                        textFormat: Text.PlainText
                        color: summary.classColor
                        font.pixelSize: 12
                    }
                }

                Image {
                    objectName: "summaryBadge"
                    visible: summary.hasBadge
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    Layout.alignment: Qt.AlignVCenter
                    source: summary.badge
                    fillMode: Image.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: summary.classText
                }
            }

            RowLayout {
                Layout.fillWidth: true

                Note { objectName: "summaryContribution"; Layout.fillWidth: false; text: summary.contribution }
                Item { Layout.fillWidth: true }
                Note { objectName: "summaryCount"; Layout.fillWidth: false; text: summary.boardCount }
            }
        }
    }
}
