import QtQuick
import Scorvane.Design

// A Steam page's list: the header row its host offers, then the page's rows. The header reaches the
// list through its attached view, as a list header cannot be a bound component on Qt 6.4.
ListView {
    // A vertical list leaves x to its rows: the column stands at the page's side padding.
    header: PageHeadingSlot {
        x: ListView.view.PageInsets.side
        width: ListView.view.width - 2 * x
        gap: (ListView.view as ListView).spacing
    }
}
