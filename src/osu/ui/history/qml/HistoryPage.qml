pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.History

// The osu! room's analysis history: the summary with the clear button (which asks first), the
// empty note or one row per saved analysis; a tap on a row opens its card on the analysis page.
Item {
    id: page

    property HistoryController screen
    property RoomView view

    objectName: "osu-history-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        // Rows fade in and out as they come and go, and glide to their new places.
        add: Transition {
            enabled: !page.Theme.reduced
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: MotionTokens.enterMs }
        }
        remove: Transition {
            enabled: !page.Theme.reduced
            NumberAnimation { property: "opacity"; to: 0; duration: MotionTokens.exitMs }
        }
        displaced: Transition {
            enabled: !page.Theme.reduced
            NumberAnimation { property: "y"; duration: MotionTokens.enterMs; easing.type: Easing.OutCubic }
        }

        delegate: OsuPageRow {
            id: row
            content: row.kind === "summary" ? summary : row.kind === "empty" ? empty : entry

            Component {
                id: summary
                HistorySummary {
                    objectName: row.key
                    payload: row.payload
                    onClear: page.screen.askClear()
                }
            }
            Component {
                id: empty
                StatusPanel {
                    objectName: row.key
                    icon: "outlined/history"
                    text: String(row.payload)
                }
            }
            Component {
                id: entry
                HistoryRow {
                    objectName: "osu-history-item:" + row.payload.index
                    payload: row.payload
                    onClicked: page.screen.open(row.payload.index)
                }
            }
        }
    }

    ModalDialog {
        id: question
        objectName: "osu-history-clear-dialog"
        title: OsuHistoryTexts.clearQuestion
        onDismissed: page.screen.cancelClear()

        Text {
            Layout.fillWidth: true
            text: page.screen !== null ? page.screen.question : ""
            textFormat: Text.PlainText
            color: question.Theme.palette.text
            font.pixelSize: TypeScale.body
            wrapMode: Text.Wrap
        }

        buttons: [
            PushButton {
                objectName: "osu-history-clear-cancel"
                text: OsuHistoryTexts.cancel
                onClicked: page.screen.cancelClear()
            },
            PushButton {
                objectName: "osu-history-clear-confirm"
                text: OsuHistoryTexts.clear
                onClicked: page.screen.confirmClear()
            }
        ]
    }

    Connections {
        target: page.screen
        function onConfirmingChanged() {
            if (page.screen.confirming)
                question.open()
            else
                question.close()
        }
    }
}
