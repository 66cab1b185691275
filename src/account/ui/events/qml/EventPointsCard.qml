pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The points ledger of the event: the totals, the bookkeeping notes, the entries and their pager.
Panel {
    id: card

    property var payload

    signal previous()
    signal next()

    objectName: "events-points"

    Heading {
        text: card.payload.heading
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        StatTile {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: EventsPageTexts.pointsEarned
            value: card.payload.earned
        }
        StatTile {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: card.payload.balanceLabel
            value: card.payload.balance
        }
    }
    Repeater {
        model: card.payload.notes
        Note {
            required property string modelData
            Layout.fillWidth: true
            text: modelData
        }
    }
    Repeater {
        model: card.payload.rows
        ColumnLayout {
            id: entry
            required property var modelData
            Layout.fillWidth: true
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Design.withAlpha(card.Theme.palette.line, 0.6)
            }
            EventPointRow {
                delta: entry.modelData.delta
                tone: entry.modelData.tone
                label: entry.modelData.label
                detail: entry.modelData.detail
                note: entry.modelData.note
            }
        }
    }
    EventPager {
        visible: card.payload.pager !== undefined
        text: card.payload.pager || ""
        previousEnabled: card.payload.previous || false
        nextEnabled: card.payload.next || false
        onPrevious: card.previous()
        onNext: card.next()
    }
}
