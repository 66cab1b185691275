import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// One item of the DJMAX home list, drawn by its kind: the result of the host's refresh, the
// preparing panel, the current season card, the season-list entry, the latest packs, the deals
// entry or the update-failed row.
Loader {
    id: root

    required property string kind
    required property var payload
    property SteamScreens screens: null

    width: parent ? parent.width : implicitWidth
    sourceComponent: {
        switch (kind) {
        case "refresh-result": return refreshResult
        case "preparing": return preparing
        case "season-card": return seasonCard
        case "pass-entry": return passEntry
        case "latest-packs": return latestPacks
        case "deals-entry": return dealsEntry
        case "update-failed": return updateFailed
        }
        return null
    }

    Component {
        id: refreshResult
        Note {
            objectName: "home-refresh-result"
            text: root.payload.text
        }
    }

    Component {
        id: preparing
        Panel {
            objectName: "steam-preparing"
            Heading { text: SteamTexts.preparingHome }
            ProgressLine { Layout.fillWidth: true }
        }
    }

    Component {
        id: seasonCard
        ColumnLayout {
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
    }

    Component {
        id: passEntry
        Panel {
            objectName: "steam-pass-archive"
            Heading { text: SteamTexts.clearPass }
            Note { text: root.payload.note }
            TapHandler {
                onTapped: root.screens.openHomePasses()
            }
        }
    }

    Component {
        id: latestPacks
        LatestSteamPacks {
            packs: root.payload.packs
            screens: root.screens
        }
    }

    Component {
        id: dealsEntry
        CardSurface {
            objectName: "steam-deals-entry"
            radius: 16
            implicitHeight: 46 + 36

            RowLayout {
                anchors.fill: parent
                anchors.margins: 18
                spacing: 14

                Rectangle {
                    implicitWidth: 46
                    implicitHeight: 46
                    radius: 12
                    color: Design.withAlpha(root.Theme.palette.accent, 0.14)
                    SvgIcon {
                        anchors.centerIn: parent
                        name: "filled/local_offer"
                        color: root.Theme.palette.ink
                    }
                }

                Heading { Layout.fillWidth: true; text: SteamTexts.deals }

                SvgIcon {
                    implicitWidth: 20
                    implicitHeight: 20
                    name: "filled/arrow_forward"
                    color: root.Theme.palette.muted
                    transform: Scale {
                        origin.x: 10
                        xScale: Qt.application.layoutDirection === Qt.RightToLeft ? -1 : 1
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.screens.openDeals()
            }
        }
    }

    Component {
        id: updateFailed
        RowLayout {
            objectName: "steam-update-failed"
            Note { Layout.fillWidth: true; text: SteamTexts.updateFailed }
            TextButton {
                objectName: "steam-retry"
                text: SteamTexts.retry
                enabled: root.payload.retryEnabled
                onClicked: root.screens.retryStore()
            }
        }
    }
}
