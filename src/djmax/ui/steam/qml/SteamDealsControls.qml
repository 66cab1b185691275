pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// The deals list's first row: the region picker, the price refresh, the pack search, the entry to the
// CLEAR PASS list, the order toggle, the loading bar and the note on missing prices.
ColumnLayout {
    id: root

    property var payload: ({})
    property SteamScreens screens: null

    spacing: 10

    RowLayout {
        Layout.fillWidth: true

        Item {
            Layout.fillWidth: true
            implicitHeight: regionButton.implicitHeight

            PanelButton {
                id: regionButton
                objectName: "steam-region"
                text: root.payload.regionLabel || ""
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
            enabled: !root.payload.busy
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
            text: root.payload.sortLabel || ""
            onClicked: root.screens.setNewestFirst(!root.screens.newestFirst)
        }
    }

    ProgressLine {
        objectName: "steam-deals-progress"
        Layout.fillWidth: true
        visible: root.payload.busy === true
    }

    Note {
        visible: root.payload.failed === true
        text: SteamTexts.somePricesMissing
    }
}
