import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// The home's current CLEAR PASS season: its artwork, dates and countdown with the premium ticket's
// price, the way to the season list and, on a tap, the ticket's store page.
ColumnLayout {
    id: root

    property var payload: ({})
    property SteamScreens screens: null

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        Heading { Layout.fillWidth: true; text: SteamTexts.clearPass }
        TextButton {
            objectName: "home-clear-pass-all"
            text: SteamTexts.seeAll
            onClicked: root.screens.openHomePasses()
        }
    }

    CardSurface {
        objectName: "steam-pass"
        Layout.fillWidth: true
        implicitHeight: passArt.height + passTexts.implicitHeight + 28
        clip: true

        SteamImage {
            id: passArt
            width: parent.width
            height: width * 215 / 460
            source: root.payload.image
        }

        ColumnLayout {
            id: passTexts
            anchors.top: passArt.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 14
            spacing: 8

            Text {
                text: root.payload.season
                textFormat: Text.PlainText
                color: root.Theme.palette.text
                font.pixelSize: 19
                font.bold: true
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom
                    spacing: 2
                    Note { text: SteamTexts.premiumTicket }
                    Note { visible: root.payload.hasSeason; text: root.payload.dateRange || "" }
                    Text {
                        objectName: "pass-countdown"
                        visible: (root.payload.countdown || "").length > 0
                        text: root.payload.countdown || ""
                        textFormat: Text.PlainText
                        font.pixelSize: TypeScale.caption
                        font.weight: root.payload.urgent ? Font.DemiBold : Font.Normal
                        color: root.payload.urgent ? root.Theme.palette.ink : root.Theme.palette.muted
                    }
                }

                SteamPriceTag {
                    objectName: "home-price:" + root.payload.appId
                    Layout.alignment: Qt.AlignBottom
                    tag: root.payload.tag
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            z: -1
            onClicked: root.screens.openStorePage(root.payload.appId)
        }
    }
}
