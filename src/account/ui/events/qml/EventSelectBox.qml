import QtQuick
import Scorvane.Design

// A selectable card of a single choice: the design's choice tile on the panel surface, dimmed and
// deaf while disabled yet still showing its choice.
SelectableTile {
    id: box

    property bool enabled: true
    default property alias body: holder.data

    opacity: enabled ? 1 : 0.45
    implicitHeight: Math.max(46, holder.implicitHeight)
    // Its width is the layout's: the wrapped texts inside must not widen it.
    implicitWidth: 46

    Column {
        id: holder
        width: box.width
    }
}
