import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The editor of the queried player: the chips for the nickname and the token, one field for the chosen method
// (the token masked) and, for the token, where it is made. It keeps nothing: the caller holds the
// method and both texts and hears every edit, as typed.
ColumnLayout {
    id: root

    property string method
    property string nickname
    property string token

    signal methodEdited(string method)
    signal nicknameEdited(string text)
    signal tokenEdited(string text)

    objectName: "query-identity-fields"
    Layout.fillWidth: true
    spacing: 10

    QueryIdentityFieldsModel {
        id: model
        method: root.method
    }

    Row {
        spacing: 12

        FilterChip {
            objectName: "method-nickname"
            implicitHeight: 48
            text: PersonalTexts.nickname
            selected: model.nicknameSelected
            bright: root.Theme.palette.accent
            tone: root.Theme.palette.ink
            onClicked: root.methodEdited("nickname")
        }
        FilterChip {
            objectName: "method-token"
            implicitHeight: 48
            text: "Token"
            selected: model.tokenSelected
            bright: root.Theme.palette.accent
            tone: root.Theme.palette.ink
            onClicked: root.methodEdited("token")
        }
    }

    Note {
        objectName: "identity-field-label"
        text: model.label
    }
    InputField {
        id: field
        objectName: "identity-field"
        Layout.fillWidth: true
        echoMode: model.tokenMode ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        Accessible.name: model.label
        text: model.tokenMode ? root.token : root.nickname
        onTextEdited: {
            if (model.tokenMode)
                root.tokenEdited(text)
            else
                root.nicknameEdited(text)
        }
    }

    Note {
        objectName: "identity-token-note"
        visible: model.tokenMode
        text: model.note
    }
}
