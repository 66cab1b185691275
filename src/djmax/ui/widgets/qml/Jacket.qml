import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets

// A song's cover picture over its placeholder: the first two characters of its title, or
// "—" without a song; with `titled`, the whole title under them while the picture is missing. The
// picture comes through the app's image provider "jackets", which loads it with the app's caches
// and limits. The caller gives the size and any rounding; a
// picture that does not load, or an engine without the provider, leaves the placeholder showing.
Rectangle {
    id: root

    // A djmax::Song, or null.
    property var song: null
    // Names the song under the placeholder while the picture is missing, where nothing else does.
    property bool titled: false
    readonly property bool pictureShown: picture.status === Image.Ready

    color: Theme.palette.line
    clip: true

    JacketModel {
        id: jacket
        song: root.song
        resources: root.Theme.resources
        titleLanguage: root.Theme.titleLanguage
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 2

        Text {
            objectName: "jacketPlaceholder"
            anchors.horizontalCenter: parent.horizontalCenter
            text: jacket.placeholder
            textFormat: Text.PlainText
            color: Theme.palette.muted
            font.pixelSize: 24
            font.italic: true
        }
        Text {
            objectName: "jacketTitle"
            visible: root.titled && !root.pictureShown && text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: jacket.title
            textFormat: Text.PlainText
            color: Theme.palette.text
            font.pixelSize: TypeScale.label
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Image {
        id: picture
        objectName: "jacketImage"
        anchors.fill: parent
        source: jacket.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        Accessible.role: Accessible.Graphic
        Accessible.name: jacket.title
    }
}
