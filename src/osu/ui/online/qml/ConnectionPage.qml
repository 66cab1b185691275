import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Online

// The route "api" of the osu! room as a page of its own: the connection panels under the room's
// page header (its title and the way back), scrolling when taller than the window.
Flickable {
    id: page
    objectName: "osu-api-page"

    /// The room gives the page its screen's object (null without an online view), where it stands
    /// and its page frame.
    property OsuConnection screen
    property var view
    property var frame

    contentWidth: width
    contentHeight: column.implicitHeight + PageInsets.bottom + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        x: page.PageInsets.side
        width: page.width - 2 * x
        spacing: 12

        PageHeadingSlot {
            Layout.fillWidth: true
        }

        Loader {
            Layout.fillWidth: true
            active: page.screen !== null
            // qmllint disable unqualified
            // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
            sourceComponent: ConnectionPanels {
                connection: page.screen
            }
            // qmllint enable unqualified
        }
    }
}
