import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// One music pack of the deals list with its price in the chosen region; a tap opens its price
// history.
Panel {
    id: root

    property var payload: ({})
    property SteamScreens screens: null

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
                source: root.payload.image || ""
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 5
            Text {
                Layout.fillWidth: true
                text: root.payload.title || ""
                textFormat: Text.PlainText
                color: root.Theme.palette.text
                font.pixelSize: TypeScale.body
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            Note {
                visible: (root.payload.releaseDate || "").trim().length > 0
                text: root.payload.releaseDate || ""
            }
        }
    }

    SteamPriceTag {
        objectName: "steam-price-tag:" + root.payload.appId
        Layout.alignment: Qt.AlignRight
        tag: root.payload.tag || ({})
    }

    TapHandler {
        onTapped: root.screens.openPriceHistory(root.payload.appId)
    }
}
