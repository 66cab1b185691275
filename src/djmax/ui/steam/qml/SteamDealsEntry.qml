import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// The home's entry to the DLC deals.
CardSurface {
    id: root

    property SteamScreens screens: null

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
                xScale: Application.layoutDirection === Qt.RightToLeft ? -1 : 1
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.screens.openDeals()
    }
}
