import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// One item of the DJMAX home list, drawn by its kind: the result of the host's refresh, the
// preparing panel, the current season card, the season-list entry, the latest packs, the deals
// entry or the update-failed row.
Loader {
    id: root

    required property string kind
    required property var payload
    property SteamScreens screens: null

    width: parent ? parent.width : implicitWidth
    sourceComponent: {
        switch (kind) {
        case "refresh-result": return refreshResult
        case "preparing": return preparing
        case "season-card": return seasonCard
        case "pass-entry": return passEntry
        case "latest-packs": return latestPacks
        case "deals-entry": return dealsEntry
        case "update-failed": return updateFailed
        }
        return null
    }

    Component {
        id: preparing
        Panel {
            objectName: "steam-preparing"
            Heading { text: SteamTexts.preparingHome }
            ProgressLine { Layout.fillWidth: true }
        }
    }

    // A Loader on Qt 6.4 cannot create a bound component: these hand the item's data on unbound.
    // qmllint disable unqualified
    Component {
        id: refreshResult
        Note { objectName: "home-refresh-result"; text: root.payload.text }
    }
    Component {
        id: seasonCard
        SteamSeasonCard { payload: root.payload; screens: root.screens }
    }
    Component {
        id: passEntry
        SteamPassEntry { payload: root.payload; screens: root.screens }
    }
    Component {
        id: latestPacks
        LatestSteamPacks { packs: root.payload.packs; screens: root.screens }
    }
    Component {
        id: dealsEntry
        SteamDealsEntry { screens: root.screens }
    }
    Component {
        id: updateFailed
        SteamUpdateFailed { payload: root.payload; screens: root.screens }
    }
    // qmllint enable unqualified
}
