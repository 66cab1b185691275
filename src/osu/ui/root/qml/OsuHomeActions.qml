import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Fortune
import Scorvane.Osu.Common

// The end of the osu! home pages' header row: the daily fortune's entry on the first tab's page,
// then the host's own actions (the game selector).
RowLayout {
    id: root

    /// The fortune's entry shows (the first tab's page).
    property bool fortuneShown: false
    /// The room offers the entry now.
    property bool fortuneAvailable: false
    property bool backAllowed: true
    /// The room's songs and how it opens them, and the ruleset whose wording the card uses.
    property FortuneLink link: null
    property string ruleset: "osu"
    property Component hostActions: null

    spacing: 0

    DailyFortuneAction {
        id: fortune
        objectName: "osu-header-fortune"
        Layout.alignment: Qt.AlignVCenter
        visible: root.fortuneShown && fortune.controller.shown
        game: "osu"
        available: root.fortuneAvailable
        backAllowed: root.backAllowed
        link: root.link
        ruleset: root.ruleset
        keyArt: Component {
            // The osu! logo on a dusk gradient, cut to the tile.
            Rectangle {
                clip: true
                gradient: Gradient {
                    GradientStop { position: 0; color: "#64354E" }
                    GradientStop { position: 1; color: "#201A2C" }
                }

                OsuLogo {
                    anchors.centerIn: parent
                    width: 120
                    height: 120
                    Accessible.ignored: true
                }
            }
        }
    }

    Loader {
        Layout.alignment: Qt.AlignVCenter
        active: root.hostActions !== null
        visible: active
        sourceComponent: root.hostActions
    }
}
