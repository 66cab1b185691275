import QtQuick

// The bright hairline along the edge of a piece of liquid glass.
Rectangle {
    color: "transparent"
    border.width: 0.75
    border.color: Qt.rgba(1, 1, 1, 0.5)
    opacity: 0.8
}
