import QtQuick
import Scorvane.Cards

// The card's background controls, made once the controller has a background to offer.
Loader {
    id: slot

    property CardBackground background: null
    property bool localInUse: true

    /// The local picture was chosen or changed.
    signal useLocal()

    active: background !== null
    // qmllint disable unqualified
    // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
    sourceComponent: CardBackgroundControls {
        background: slot.background
        localInUse: slot.localInUse
        onLocalChanged: slot.useLocal()
    }
    // qmllint enable unqualified
}
