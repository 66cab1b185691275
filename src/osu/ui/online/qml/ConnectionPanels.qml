import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Online

// The connection page's panels, 12 apart: the authorisation card or the sign-in prompt, then the
// private server's link panel where the page has one.
ColumnLayout {
    id: root
    objectName: "osu-api"

    required property OsuConnection connection

    spacing: 12

    Repeater {
        model: root.connection ? root.connection.items : []
        delegate: Loader {
            required property var modelData
            objectName: modelData.key
            Layout.fillWidth: true
            sourceComponent: modelData.kind === "cloud" && root.connection.card !== null ? cloudCard
                           : modelData.kind === "prompt" ? prompt
                           : modelData.kind === "private" ? veyraCard : null
            active: sourceComponent !== null
            visible: active
        }
    }

    // qmllint disable unqualified
    // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
    Component {
        id: cloudCard
        CloudAuthorization {
            card: root.connection ? root.connection.card : null
        }
    }

    Component {
        id: veyraCard
        VeyraBindingPanel {
            connection: root.connection
        }
    }
    // qmllint enable unqualified

    Component {
        id: prompt
        StatusPanel {
            objectName: "osu-cloud-prompt"
            icon: "outlined/key"
            text: OsuOnlineTexts.signInPrompt
        }
    }
}
