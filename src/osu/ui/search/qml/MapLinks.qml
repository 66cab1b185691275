pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Osu.Search

// The set's and the difficulty's ids and their official links. `payload` is { note, links }, each
// link { label, url, host }.
Panel {
    id: root

    property var payload: ({})
    property SearchController screen

    Note {
        objectName: "osu-map-ids"
        text: root.payload.note
    }
    Repeater {
        model: root.payload.links

        SourceLink {
            required property var modelData
            objectName: "osu-map-link"
            title: modelData.label
            url: modelData.url
            detail: null
            hosts: [modelData.host]
            links: root.screen.links
        }
    }
}
