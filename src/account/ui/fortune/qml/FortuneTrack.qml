import QtQuick
import QtQuick.Templates as T
import Scorvane.Design
import Scorvane.Account.Fortune

// The song of the day under its heading: a tile with the artwork box (the game's key art beneath the
// artwork, which is loaded at 256 × 256 and cropped to cover it) and the texts; beside each other
// from 240 dp, stacked below. When the room can open the song the tile is a button with a chevron
// and a hint, clickable once the card has settled.
Column {
    id: root

    property url artwork
    property string title
    property string people
    property string beatmap
    property string hint
    property string accessibleText
    property bool openable: false
    property bool settled: true
    property fortunePalette colors
    property Component keyArt: null
    readonly property bool artFailed: art.status === Image.Error

    signal open()

    objectName: "fortune-track"
    spacing: 8

    Text {
        text: FortunePageTexts.songOfTheDay
        textFormat: Text.PlainText
        color: root.colors.muted
        font.pixelSize: 11
    }

    T.AbstractButton {
        id: tile

        readonly property bool inRow: FortuneKit.trackInRow(width)

        objectName: "fortune-track-tile"
        width: root.width
        implicitHeight: inRow ? Math.max(64, texts.implicitHeight) : 64 + 10 + texts.implicitHeight
        enabled: root.openable
        hoverEnabled: root.openable
        focusPolicy: root.openable ? Qt.StrongFocus : Qt.NoFocus
        // The whole tile is one element for assistive tools.
        Accessible.role: root.openable ? Accessible.Button : Accessible.StaticText
        Accessible.name: root.accessibleText
        onClicked: {
            if (root.settled)
                root.open()
        }

        background: Rectangle {
            radius: 10
            color: root.colors.text
            opacity: tile.down && root.settled ? 0.12 : tile.hovered && root.settled ? 0.06 : 0
            border.width: tile.visualFocus ? 2 : 0
            border.color: root.colors.accent
        }

        // Its items carry ids, so the content is made at once rather than deferred.
        contentItem: Item { // qmllint disable deferred-property-id
            RoundedClip {
                id: box
                objectName: "fortune-art-box"
                width: 64
                height: 64
                y: tile.inRow ? (parent.height - height) / 2 : 0
                radius: 8

                Rectangle {
                    anchors.fill: parent
                    color: root.colors.line
                }

                Loader {
                    anchors.fill: parent
                    sourceComponent: root.keyArt
                }

                Image {
                    id: art
                    objectName: "fortune-artwork"
                    anchors.fill: parent
                    source: root.artwork
                    sourceSize.width: 256
                    sourceSize.height: 256
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: true
                    visible: status === Image.Ready
                }
            }

            Column {
                id: texts
                x: tile.inRow ? 64 + 12 : 0
                y: tile.inRow ? (parent.height - height) / 2 : 64 + 10
                width: tile.inRow ? parent.width - x - (chevron.visible ? chevron.width + 12 : 0) : parent.width
                spacing: 3

                Text {
                    objectName: "fortune-track-title"
                    width: texts.width
                    text: root.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: root.colors.text
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 20
                }
                Text {
                    objectName: "fortune-track-people"
                    width: texts.width
                    visible: text.length > 0
                    text: root.people
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: root.colors.muted
                    font.pixelSize: 11
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 17
                }
                Text {
                    objectName: "fortune-track-beatmap"
                    width: texts.width
                    visible: text.length > 0
                    text: root.beatmap
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: root.colors.muted
                    font.pixelSize: 11
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 17
                }
                Text {
                    objectName: "fortune-art-failed"
                    visible: root.artFailed
                    text: FortunePageTexts.artworkUnavailable
                    textFormat: Text.PlainText
                    color: root.colors.muted
                    font.pixelSize: 10
                }
                Text {
                    objectName: "fortune-track-hint"
                    visible: text.length > 0
                    text: root.hint
                    textFormat: Text.PlainText
                    color: root.colors.accent
                    font.pixelSize: 11
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 17
                }
            }

            Text {
                id: chevron
                objectName: "fortune-track-chevron"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.inRow && root.openable
                text: "›"
                textFormat: Text.PlainText
                color: root.colors.accent
                font.pixelSize: 24
                Accessible.ignored: true
            }
        }
    }
}
