import QtQuick
import Scorvane.Account.Personal

// One item of a help topic's list, drawn by its kind: the answer, the sign-up guide, or the
// sign-up troubles.
Item {
    id: row

    required property PersonalScreen screen
    required property string key
    required property string kind
    required property var payload

    height: content.item ? (content.item as Item).implicitHeight : 0

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "answer" ? answer : row.kind === "signup-guide" ? guide : trouble
    }

    // Not bound components: a Loader on Qt 6.4 cannot create one.
    // qmllint disable unqualified
    Component {
        id: answer
        HelpAnswer {
            objectName: "help-detail:" + row.payload.id
            topic: row.payload
        }
    }
    Component {
        id: guide
        VArchiveSignupGuide {
            objectName: "help-signup-guide"
            screen: row.screen
            title: PersonalTexts.signupStepsHeading
            showWindowsNote: false
        }
    }
    Component {
        id: trouble
        HelpSignupTrouble {
            objectName: "help-signup-trouble"
            troubles: row.payload
            screen: row.screen
        }
    }
    // qmllint enable unqualified
}
