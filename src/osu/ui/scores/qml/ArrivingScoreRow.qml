import QtQuick
import Scorvane.Design

// A score row of the list: it arrives with a fade, except while a refresh goes over data already shown
// (`animate` false).
ScoreRow {
    id: card

    property bool animate: true
    property bool arrived: false

    opacity: appear.value
    Component.onCompleted: arrived = true

    MotionValue {
        id: appear
        target: card.arrived || !card.animate ? 1 : 0
        animation: Motion.tween(220)
        reduced: card.Theme.reduced
    }
}
