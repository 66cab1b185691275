import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets

// A song's cover picture over its placeholder: the first two characters of its title, or
// "—" without a song. The picture comes through the app's image provider "jackets", which
// loads it with the app's caches and limits. The caller gives the size and any rounding; a
// picture that does not load, or an engine without the provider, leaves the placeholder showing.
Rectangle {
    id: root

    // A djmax::Song, or null.
    property var song: null

    color: Theme.palette.line
    clip: true

    JacketModel {
        id: jacket
        song: root.song
        resources: root.Theme.resources
        titleLanguage: root.Theme.titleLanguage
    }

    Text {
        objectName: "jacketPlaceholder"
        anchors.centerIn: parent
        text: jacket.placeholder
        textFormat: Text.PlainText
        color: Theme.palette.muted
        font.pixelSize: 24
        font.italic: true
    }

    Image {
        objectName: "jacketImage"
        anchors.fill: parent
        source: jacket.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        Accessible.role: Accessible.Graphic
        Accessible.name: jacket.title
    }
}
