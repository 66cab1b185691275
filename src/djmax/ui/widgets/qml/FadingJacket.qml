import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets

// A card's jacket layer: the song's jacket, 124 dp wide at the card's start and as tall as
// the card, its right half fading into the panel colour, inside the card's rounded corners.
RoundedClip {
    id: root

    // A djmax::Song, or null.
    property var song: null

    radius: Corner.card

    Item {
        width: 124
        height: parent.height

        Jacket {
            objectName: "recordJacket"
            anchors.fill: parent
            song: root.song
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: "transparent" }
                GradientStop { position: 1; color: root.Theme.palette.panel }
            }
        }
    }
}
