import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.B100
import Scorvane.App

// The room's page for "b100-image": the page header, the export key mode, a fetch of that mode's
// records when the stored ones cannot make a board, the fetch's failure, then the B100 export kept
// beside the room.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    readonly property B100RoomFeed feed: link.feed
    readonly property bool failed: room !== null && room.exportErrorRoute === "b100-image"
        && room.exportErrorMode === room.b100Mode

    objectName: "b100-route"

    RoomB100 {
        id: link
        room: page.room
    }

    // The header and the column keep the page's side padding, centred on wide windows.
    PageHeadingSlot {
        id: heading
        x: page.PageInsets.side
        width: page.width - 2 * x
    }

    ColumnLayout {
        x: page.PageInsets.side
        y: heading.visible ? heading.height : 16
        width: page.width - 2 * x
        height: page.height - y - 16
        spacing: 12
        visible: page.room !== null && page.feed !== null

        ModePicker {
            selected: page.room ? page.room.b100Mode : 4
            onSelect: mode => page.room.b100Mode = mode
        }

        Panel {
            objectName: "b100-fetch"
            visible: page.feed !== null && !page.feed.prepared

            Text {
                Layout.fillWidth: true
                text: "选择键位后生成对应B100，缺少成绩时可在此获取。"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.palette.text
            }
            B100Button {
                text: page.room && page.room.exportFetching ? "正在获取成绩…" : "获取当前键位成绩"
                objectName: "b100-fetch-button"
                variant: "filled"
                enabled: page.room !== null && !page.room.exportFetching
                onClicked: page.room.fetchExport("b100-image", page.room.b100Mode)
            }
        }

        Text {
            objectName: "b100-fetch-error"
            Layout.fillWidth: true
            visible: page.failed
            text: page.failed ? page.room.exportError : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.palette.text
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.feed !== null && page.feed.prepared
            // Inside the export page "page" names its own controller: the feed comes through the link.
            sourceComponent: B100ExportPage {
                objectName: "b100-export"
                exporter: link.feed.exporter
            }
        }
    }
}
