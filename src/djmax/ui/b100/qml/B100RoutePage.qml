import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Context
import Scorvane.Djmax.Widgets
import Scorvane.B100

// The room's page for "b100-image": the page header, the export key mode, a fetch of that mode's
// records when the stored ones cannot make a board, the fetch's failure, then the B100 export kept
// with the room's B100 screen.
Item {
    // Not "page": the export page has a property of that name, which would hide the id inside it.
    id: route

    property DjmaxRoomView view
    property B100Room screen

    readonly property bool failed: screen !== null && screen.fetchError.length > 0

    objectName: "b100-route"

    // The header and the column keep the page's side padding, centred on wide windows.
    PageHeadingSlot {
        id: heading
        x: route.PageInsets.side
        width: route.width - 2 * x
    }

    ColumnLayout {
        x: route.PageInsets.side
        y: heading.visible ? heading.height : 16
        width: route.width - 2 * x
        height: route.height - y - 16
        spacing: 12
        visible: route.screen !== null

        ModePicker {
            selected: route.screen ? route.screen.mode : 4
            onSelect: mode => route.screen.mode = mode
        }

        Panel {
            objectName: "b100-fetch"
            visible: route.screen !== null && !route.screen.prepared

            Text {
                Layout.fillWidth: true
                text: B100Texts.routeNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.palette.text
            }
            B100Button {
                text: route.screen && route.screen.fetching ? B100Texts.fetchingScores : B100Texts.fetchModeScores
                objectName: "b100-fetch-button"
                variant: "filled"
                enabled: route.screen !== null && !route.screen.fetching
                onClicked: route.screen.fetch()
            }
        }

        Text {
            objectName: "b100-fetch-error"
            Layout.fillWidth: true
            visible: route.failed
            text: route.failed ? route.screen.fetchError : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.palette.text
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: route.screen !== null && route.screen.prepared
            // Not bound to this file: a Loader on Qt 6.4 cannot create a bound component.
            // qmllint disable unqualified
            sourceComponent: B100ExportPage {
                objectName: "b100-export"
                exporter: route.screen.exporter
            }
            // qmllint enable unqualified
        }
    }
}
