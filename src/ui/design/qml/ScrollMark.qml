import QtQuick
import Scorvane.Design

// A thin mark that shows where in its content a scrolling view is, only while the content is
// taller than the view. It runs the height of its parent, a strip beside the view; it takes no input.
Rectangle {
    id: root

    property Flickable flickable: null

    readonly property real span: flickable !== null && flickable.contentHeight > 0
        ? Math.min(1, flickable.height / flickable.contentHeight) : 1

    visible: flickable !== null && span < 1
    width: 3
    radius: 1.5
    color: root.Theme.palette.muted
    opacity: flickable !== null && flickable.moving ? 0.7 : 0.35
    height: Math.max(24, (parent ? parent.height : 0) * span)
    y: {
        if (flickable === null || parent === null)
            return 0
        const room = flickable.contentHeight - flickable.height
        const fraction = room > 0 ? Math.max(0, Math.min(1, (flickable.contentY - flickable.originY) / room)) : 0
        return fraction * (parent.height - height)
    }
}
