import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// A pack's price-history page: its artwork, name, region and price, the loading bar, the failure
// row with its retry button, the chart once a history is known and the way to the pack's store page.
Flickable {
    id: root

    property SteamScreens screens: null
    property real topInset: 0

    objectName: "steam-history-page"
    contentHeight: column.implicitHeight + topInset + 36
    clip: true

    SteamHistoryController {
        id: controller
        screens: root.screens
        lifecycleState: AppLifecycle.state
    }

    ColumnLayout {
        id: column
        // Wide windows keep a readable column in the middle.
        width: Math.min(root.width - 32, 720)
        x: (root.width - width) / 2
        y: root.topInset
        spacing: 12

        PageHeadingSlot {
            Layout.fillWidth: true
        }

        Empty {
            visible: !controller.hasProduct
            Layout.fillWidth: true
            text: SteamTexts.noPackData
        }

        Panel {
            visible: controller.hasProduct
            objectName: "steam-history-header"

            RoundedClip {
                Layout.fillWidth: true
                Layout.preferredHeight: width * 215 / 460
                radius: 10
                SteamImage {
                    anchors.fill: parent
                    // A map's keys are known only when it runs.
                    source: controller.header.image || "" // qmllint disable type
                }
            }

            Heading {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                // A map's keys are known only when it runs.
                text: controller.header.title || "" // qmllint disable type
            }

            RowLayout {
                Layout.fillWidth: true
                // A map's keys are known only when it runs.
                Note { Layout.alignment: Qt.AlignBottom; text: controller.header.regionLabel || "" } // qmllint disable type
                SteamPriceTag {
                    objectName: "steam-history-price"
                    Layout.alignment: Qt.AlignBottom
                    // A map's keys are known only when it runs.
                    tag: controller.header.tag || ({}) // qmllint disable type
                }
            }
        }

        ProgressLine {
            objectName: "steam-history-progress"
            visible: controller.hasProduct && controller.loading
            Layout.fillWidth: true
        }

        RowLayout {
            objectName: "steam-history-failed"
            visible: controller.hasProduct && controller.failed
            Layout.fillWidth: true
            Note { Layout.fillWidth: true; text: controller.failureText }
            TextButton {
                objectName: "steam-history-retry"
                text: SteamTexts.retry
                enabled: !controller.loading
                onClicked: controller.retry()
            }
        }

        SteamHistoryChart {
            visible: controller.hasProduct && controller.hasHistory
            Layout.fillWidth: true
            model: controller.chart
        }

        PanelButton {
            objectName: "steam-store-page"
            visible: controller.hasProduct
            Layout.fillWidth: true
            filled: true
            text: SteamTexts.openStore
            onClicked: root.screens.openStorePage(root.screens.appId)
        }
    }

    SteamLinkDialog {
        screens: root.screens
    }
}
