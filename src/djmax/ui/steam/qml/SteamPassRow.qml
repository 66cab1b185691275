import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// One row of the CLEAR PASS list, drawn by its kind: the reminder switch or a season.
Loader {
    id: row

    required property string kind
    required property var payload
    property SteamScreens screens: null

    sourceComponent: kind === "reminder" ? reminder : season

    Component {
        id: reminder
        Panel {
            objectName: "pass-reminder"
            PassReminderSwitch { Layout.fillWidth: true }
        }
    }

    // A Loader on Qt 6.4 cannot create a bound component: this hands the row's data on unbound.
    // qmllint disable unqualified
    Component {
        id: season
        SteamPassSeason { payload: row.payload; screens: row.screens }
    }
    // qmllint enable unqualified
}
