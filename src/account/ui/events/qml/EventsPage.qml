import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The events room over the game rooms: the heading with the way back, and the panel in a page
// that scrolls.
Item {
    id: page

    property EventsRoom room
    property bool interactive: false

    signal close()

    objectName: "events-page"

    Rectangle {
        anchors.fill: parent
        color: page.Theme.palette.bg
    }

    Flickable {
        id: flick
        objectName: "events-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 28
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 4
            width: flick.width - 32
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 8
                IconButton {
                    objectName: "events-back"
                    iconName: "filled/arrow_back"
                    iconColor: page.Theme.palette.ink
                    Accessible.name: EventsPageTexts.back
                    onClicked: page.close()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    BrandLabel {}
                    Heading {
                        text: EventsPageTexts.pageTitle
                    }
                }
            }
            EventsPanelView {
                Layout.fillWidth: true
                room: page.room
            }
        }
    }
}
