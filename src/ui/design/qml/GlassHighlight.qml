import QtQuick
import Scorvane.Design

// The bright hairline along the edge of a piece of liquid glass.
Rectangle {
    color: "transparent"
    border.width: style.highlightWidth
    border.color: style.highlightColor
    opacity: style.highlightOpacity

    GlassStyle {
        id: style
    }
}
