import QtQuick
import Scorvane.Design
import Scorvane.Library

// The library's filter sheet: favourites, difficulty types, achievement, an achievement-rate
// range applied on demand, and the packs. Every other control changes the filter at once. Open it
// with open(); its done button takes it away at once.
Sheet {
    id: root

    required property LibraryState state

    maximumHeight: 500
    horizontalPadding: 20
    onOpenedChanged: {
        if (opened)
            sheet.reset()
    }

    FilterSheetController {
        id: sheet
        state: root.state
    }

    list: ListView {
        id: list
        objectName: "library-filter-sheet"
        spacing: 8
        bottomMargin: 24
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.packs

        // Not a bound file: on Qt 6.4 a list's header in a bound file is never made.
        // qmllint disable unqualified
        header: FilterSheetHeader {
            width: list.width
            state: root.state
            controller: sheet
            onApplied: list.forceActiveFocus()
        }

        delegate: FilterPackRow {
            width: list.width
            state: root.state
        }

        footer: Item {
            width: list.width
            height: done.implicitHeight + 8
            PushButton {
                id: done
                objectName: "filter-done"
                y: 8
                width: parent.width
                text: LibraryTexts.doneFiltering
                onClicked: root.closeNow()
            }
        }
        // qmllint enable unqualified
    }
}
