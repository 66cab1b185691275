import QtQuick
import Scorvane.Design

// The preview stage of the page's list: the autoplay prefix and the set's name over the 16:9 stage.
Column {
    id: panel

    required property var controller
    required property var payload
    property bool covered: false

    spacing: 8

    Note {
        width: panel.width
        text: panel.payload.note
    }
    PreviewStageSurface {
        controller: panel.controller
        covered: panel.covered
    }
}
