import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// The DLC deals: the region picker, the price refresh, the pack search, the entry to the CLEAR PASS
// list and the order toggle, then one row per music pack with its price in the chosen region.
// A row opens the pack's price history. F5 and Ctrl+R refresh the prices.
Item {
    id: root

    property SteamScreens screens: null
    property real topInset: 0

    ListView {
        id: dealsList
        objectName: "steam-deals-list"
        anchors.fill: parent
        topMargin: root.topInset
        bottomMargin: PageInsets.bottom + 24
        spacing: 12
        // A vertical list leaves x to its rows: the column stands at the page's side padding.
        header: PageHeadingSlot {
            x: dealsList.PageInsets.side
            width: dealsList.width - 2 * x
            gap: dealsList.spacing
        }
        model: root.screens ? root.screens.dealsItems : null
        delegate: Loader {
            id: row
            required property string kind
            required property var payload
            // A vertical list leaves x to its rows: the column stands at the page's side padding.
            x: dealsList.PageInsets.side
            width: dealsList.width - 2 * x
            sourceComponent: kind === "controls" ? controls : kind === "empty" ? empty : pack
        }

        PageBackToTop {
            list: dealsList
        }
    }

    Shortcut {
        sequences: [StandardKey.Refresh, "Ctrl+R"]
        enabled: root.visible && root.screens !== null
        onActivated: root.screens.refreshDeals()
    }

    Component {
        id: empty
        Empty { text: parent ? parent.payload.text : "" }
    }

    Component {
        id: controls
        ColumnLayout {
            id: box
            readonly property var payload: parent ? parent.payload : ({})
            spacing: 10

            RowLayout {
                Layout.fillWidth: true

                Item {
                    Layout.fillWidth: true
                    implicitHeight: regionButton.implicitHeight

                    PanelButton {
                        id: regionButton
                        objectName: "steam-region"
                        text: box.payload.regionLabel || ""
                        onClicked: regionMenu.open()
                    }

                    DropMenu {
                        id: regionMenu
                        objectName: "steam-region-menu"
                        y: regionButton.height
                        Repeater {
                            model: root.screens ? root.screens.regionLabels : []
                            DropMenuItem {
                                required property string modelData
                                required property int index
                                text: modelData
                                onTriggered: root.screens.chooseRegion(index)
                            }
                        }
                    }
                }

                IconButton {
                    objectName: "steam-refresh"
                    enabled: !box.payload.busy
                    Accessible.name: SteamTexts.refreshPrices
                    onClicked: root.screens.refreshDeals()
                    iconName: "filled/refresh"
                    iconColor: root.Theme.palette.ink
                }
            }

            InputField {
                objectName: "steam-search"
                Layout.fillWidth: true
                placeholderText: SteamTexts.searchPacks
                text: root.screens ? root.screens.query : ""
                leftPadding: 40
                onTextEdited: root.screens.setQuery(text)
                SvgIcon {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    name: "filled/search"
                    color: root.Theme.palette.muted
                }
            }

            Rectangle {
                objectName: "deals-clear-pass-entry"
                Layout.fillWidth: true
                implicitHeight: Math.max(64, passRow.implicitHeight + 24)
                radius: 16
                color: Design.withAlpha(root.Theme.palette.accent, 0.12)
                border.width: 1
                border.color: Design.withAlpha(root.Theme.palette.ink, 0.35)

                RowLayout {
                    id: passRow
                    anchors.fill: parent
                    anchors.leftMargin: 18
                    anchors.rightMargin: 18
                    spacing: 12
                    SvgIcon { name: "filled/confirmation_number"; color: root.Theme.palette.ink }
                    Text {
                        Layout.fillWidth: true
                        text: SteamTexts.clearPass
                        textFormat: Text.PlainText
                        color: root.Theme.palette.text
                        font.pixelSize: TypeScale.body
                        font.weight: Font.DemiBold
                    }
                    SvgIcon { name: "filled/arrow_forward"; color: root.Theme.palette.ink }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.screens.openPasses()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                TextButton {
                    objectName: "steam-sort"
                    text: box.payload.sortLabel || ""
                    onClicked: root.screens.setNewestFirst(!root.screens.newestFirst)
                }
            }

            ProgressLine {
                objectName: "steam-deals-progress"
                Layout.fillWidth: true
                visible: box.payload.busy === true
            }

            Note {
                visible: box.payload.failed === true
                text: SteamTexts.somePricesMissing
            }
        }
    }

    Component {
        id: pack
        Panel {
            id: card
            readonly property var payload: parent ? parent.payload : ({})
            objectName: "steam-price:" + payload.appId

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                RoundedClip {
                    implicitWidth: 100
                    implicitHeight: 100 * 215 / 460
                    radius: 4
                    SteamImage {
                        anchors.fill: parent
                        source: card.payload.image || ""
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 5
                    Text {
                        Layout.fillWidth: true
                        text: card.payload.title || ""
                        textFormat: Text.PlainText
                        color: root.Theme.palette.text
                        font.pixelSize: TypeScale.body
                        font.weight: Font.DemiBold
                        wrapMode: Text.Wrap
                    }
                    Note {
                        visible: (card.payload.releaseDate || "").trim().length > 0
                        text: card.payload.releaseDate || ""
                    }
                }
            }

            SteamPriceTag {
                objectName: "steam-price-tag:" + card.payload.appId
                Layout.alignment: Qt.AlignRight
                tag: card.payload.tag || ({})
            }

            TapHandler {
                onTapped: root.screens.openPriceHistory(card.payload.appId)
            }
        }
    }
}
