import QtQuick
import Scorvane.Design

// The header of a page's list: the host's heading row at the list's side padding, the list's
// spacing below it. The list takes `component` as its header; it is made here because a list
// on Qt 6.4 does not make a header that is a bound component.
QtObject {
    id: root

    required property ListView list

    // qmllint disable unqualified
    readonly property Component component: Component {
        PageHeadingSlot {
            x: root.list.PageInsets.side
            width: root.list.width - 2 * x
            gap: root.list.spacing
        }
    }
    // qmllint enable unqualified
}
