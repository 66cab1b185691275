import QtQuick
import QtQuick.Shapes
import Scorvane.Design

// A loading placeholder: the palette's line colour with a highlight band sweeping across it,
// or a still fill under reduced motion. Content placed inside draws over it.
Item {
    id: root

    ShimmerPaint {
        id: paint
        palette: root.Theme.palette
        reduced: root.Theme.reduced
        running: root.visible
        width: root.width
        height: root.height
    }

    Rectangle {
        anchors.fill: parent
        color: paint.base
    }

    Shape {
        anchors.fill: parent
        visible: paint.sweeping

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: paint.bandStart.x
                y1: paint.bandStart.y
                x2: paint.bandEnd.x
                y2: paint.bandEnd.y
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: paint.highlight }
                GradientStop { position: 1; color: "transparent" }
            }
            PathPolyline {
                path: [Qt.point(0, 0), Qt.point(root.width, 0), Qt.point(root.width, root.height),
                    Qt.point(0, root.height), Qt.point(0, 0)]
            }
        }
    }
}
