import QtQuick
import Scorvane.Osu.Preview

// The fullscreen stage, made while it is on and let go once it is off.
Loader {
    id: stage

    required property var controller
    /// The page's view must stay hidden (a dialog or a gesture over it).
    property bool covered: false

    /// Back from the stage, as the stage's own way out.
    signal leave()

    // qmllint disable unqualified
    // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
    sourceComponent: PreviewFullscreen {
        controller: stage.controller
        covered: stage.covered
        onLeave: stage.leave()
    }
    // qmllint enable unqualified
}
