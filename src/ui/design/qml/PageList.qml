import QtQuick
import Scorvane.Design

// A page's list under the room's heading row: the header is the host's heading at the page's side
// padding, with the list's spacing below it (none while `headingShown` is false). The header reaches
// the list through its attached view, as a list on Qt 6.4 does not make a header that is a bound
// component; so pages whose files are bound take this list rather than a header of their own.
ListView {
    property bool headingShown: true

    header: headingShown ? heading : null

    Component {
        id: heading

        // A vertical list leaves x to its rows: the column stands at the page's side padding.
        PageHeadingSlot {
            x: ListView.view.PageInsets.side
            width: ListView.view.width - 2 * x
            gap: (ListView.view as ListView).spacing
        }
    }
}
