import QtQuick
import Scorvane.Design
import Scorvane.Steam

// One row of the deals list, drawn by its kind: the controls, the empty note or a music pack.
Loader {
    id: row

    required property string kind
    required property var payload
    property SteamScreens screens: null

    sourceComponent: kind === "controls" ? controls : kind === "empty" ? empty : pack

    // A Loader on Qt 6.4 cannot create a bound component: these hand the row's data on unbound.
    // qmllint disable unqualified
    Component {
        id: empty
        Empty { text: row.payload.text }
    }
    Component {
        id: controls
        SteamDealsControls { payload: row.payload; screens: row.screens }
    }
    Component {
        id: pack
        SteamDealsPack { payload: row.payload; screens: row.screens }
    }
    // qmllint enable unqualified
}
