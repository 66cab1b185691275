import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Search

// The filter sheet over the room: the heading, the seven rows of the controller's filter items and
// the reset and done buttons. It shows while the controller's flag is set; Esc, the scrim and a drag down
// clear the flag, and every edit is already in the search's filters.
Sheet {
    id: sheet

    property SearchController screen

    objectName: "osu-search-sheet"
    horizontalPadding: 16
    bottomPadding: 24
    spacing: 10

    readonly property bool wanted: screen !== null && screen.filtersOpen
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    onDismissed: if (screen !== null) screen.closeFilters()

    Heading {
        Layout.fillWidth: true
        text: OsuSearchTexts.filters
    }

    Repeater {
        model: sheet.screen !== null ? sheet.screen.filterItems : null

        Loader {
            id: filterRow
            required property string key
            required property string kind
            required property var payload
            Layout.fillWidth: true
            sourceComponent: kind === "choice" ? choice : range

            // A Loader on Qt 6.4 cannot create a bound component, so these read the sheet's ids unbound.
            // qmllint disable unqualified
            Component {
                id: choice
                FilterChoice {
                    objectName: filterRow.key
                    payload: filterRow.payload
                    onChoose: value => sheet.screen.chooseFilter(filterRow.payload.field, value)
                }
            }
            Component {
                id: range
                NumberRange {
                    objectName: filterRow.key
                    payload: filterRow.payload
                    screen: sheet.screen
                }
            }
            // qmllint enable unqualified
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        PushButton {
            objectName: "osu-search-reset"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            variant: "outlined"
            text: OsuSearchTexts.reset
            onClicked: sheet.screen.resetFilters()
        }
        PushButton {
            objectName: "osu-search-done"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            variant: "filled"
            text: OsuSearchTexts.done
            onClicked: sheet.screen.closeFilters()
        }
    }
}
