import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// An outlined one-line field with its label above, an optional error line below and an optional
// trailing button; the text is the controller's, every edit goes back through `edited`. While
// `editable` is false it takes no edits; the field keeps the keyboard if it has it, so keys typed
// meanwhile never land elsewhere and typing goes on where it stopped.
ColumnLayout {
    id: root

    property string label
    property string text
    property string error
    property bool editable: true
    property bool secret: false
    property bool revealed: false
    property bool numeric: false
    property bool showToggle: false
    property alias input: field

    signal edited(string text)
    signal toggled()
    /// Enter or Return in the field.
    signal accepted()

    spacing: 4
    Layout.fillWidth: true

    Text {
        text: root.label
        textFormat: Text.PlainText
        color: root.error.length > 0 ? root.Theme.palette.error : root.Theme.palette.muted
        font.pixelSize: TypeScale.caption
    }

    TextField {
        id: field
        objectName: root.objectName + "-input"
        Layout.fillWidth: true
        enabled: root.editable || activeFocus
        readOnly: !root.editable
        opacity: root.editable ? 1 : 0.6
        text: root.text
        echoMode: root.secret && !root.revealed ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        inputMethodHints: root.numeric ? Qt.ImhDigitsOnly : (root.secret ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhEmailCharactersOnly)
        color: root.Theme.palette.text
        selectionColor: root.Theme.palette.line
        rightPadding: root.showToggle ? 44 : 12
        background: Rectangle {
            radius: 10
            color: "transparent"
            border.width: field.activeFocus ? 2 : 1
            border.color: root.error.length > 0 ? root.Theme.palette.error
                                                : (field.activeFocus ? root.Theme.palette.ink : root.Theme.palette.line)
        }
        onAccepted: root.accepted()
        onTextEdited: {
            root.edited(text)
            // The controller may keep less than was typed: show what it kept, and go on following it.
            if (text !== root.text)
                text = Qt.binding(() => root.text)
        }

        AccountButton {
            objectName: "password-visibility"
            visible: root.showToggle
            enabled: root.editable
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            icon: root.revealed ? "filled/visibility_off" : "filled/visibility"
            text: root.revealed ? SignInTexts.hidePassword : SignInTexts.showPassword
            onClicked: root.toggled()
        }
    }

    Text {
        objectName: root.objectName + "-error"
        visible: root.error.length > 0
        Layout.fillWidth: true
        text: root.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.Theme.palette.error
        font.pixelSize: TypeScale.caption
    }
}
