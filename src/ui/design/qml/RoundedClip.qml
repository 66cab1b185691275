pragma ComponentBehavior: Bound

import QtQuick
import Qt5Compat.GraphicalEffects

// Clips its content to rounded corners. The mask is a shader effect, which the software
// renderer cannot run, so there the content is drawn with square corners instead of not at
// all.
Item {
    id: root

    property real radius: 0
    default property alias content: inner.data

    Item {
        id: inner
        anchors.fill: parent
        layer.enabled: root.radius > 0 && root.GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: inner.width
                height: inner.height
                radius: root.radius
            }
        }
    }
}
