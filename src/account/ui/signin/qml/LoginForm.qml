import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// The form panel of one scene of the sign-in screen. `sceneMode` and `sceneSetting` choose what
// it shows. While an action runs the fields take no edits, but the one being typed in keeps the
// keyboard. The panel's size changes animate (at once with reduced motion), its content laid out
// at the new size and clipped while it moves.
Item {
    id: root

    required property LoginScreenController controller
    property string sceneMode: "login"
    property bool sceneSetting: false
    readonly property bool stepOne: sceneMode !== "login" && !sceneSetting
    readonly property bool idle: !controller.busy
    readonly property alias panel: panel
    property real shownHeight: panel.implicitHeight

    objectName: "login-form"
    implicitWidth: panel.implicitWidth
    implicitHeight: shownHeight
    Layout.fillWidth: true
    clip: resize.running

    Behavior on shownHeight {
        enabled: !root.Theme.reduced
        NumberAnimation {
            id: resize
            duration: 240
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }
    }

    Panel {
        id: panel
        width: root.width

        ProgressBar {
            objectName: "login-progress"
            visible: root.controller.busy
            indeterminate: true
            Layout.fillWidth: true
        }

        AccountField {
            objectName: "login-email"
            label: SignInTexts.email
            editable: root.idle && !root.sceneSetting
            text: root.controller.email
            error: root.controller.emailError
            onEdited: text => root.controller.email = text
            // Enter moves on to the password, as a form's next field.
            onAccepted: if (!root.stepOne) passwordField.input.forceActiveFocus()
        }

        Note {
            visible: root.stepOne
            text: root.controller.stepNote
        }

        RowLayout {
            visible: root.stepOne
            Layout.fillWidth: true
            spacing: 10

            AccountField {
                objectName: "login-code"
                label: SignInTexts.emailCode
                numeric: true
                editable: root.idle
                text: root.controller.code
                onEdited: text => root.controller.code = text
            }

            AccountButton {
                objectName: "login-send-code"
                Layout.alignment: Qt.AlignBottom
                implicitHeight: 44
                kind: "outlined"
                enabled: root.controller.codeButtonEnabled
                text: root.controller.codeButtonLabel
                onClicked: root.controller.startHumanCheck()
            }
        }

        Note {
            visible: root.sceneSetting
            text: root.controller.stepNote
        }

        AccountField {
            id: passwordField
            objectName: "login-password"
            visible: !root.stepOne
            label: root.controller.passwordLabel
            secret: true
            showToggle: true
            revealed: root.controller.passwordVisible
            editable: root.idle
            text: root.controller.password
            onEdited: text => root.controller.password = text
            onToggled: root.controller.passwordVisible = !root.controller.passwordVisible
            // The sign-in's last field: Enter signs in (the controller ignores it until the form is ready).
            onAccepted: if (root.sceneMode === "login") root.controller.submit()
        }

        AccountField {
            objectName: "login-repeat"
            visible: root.sceneSetting
            label: SignInTexts.confirmPassword
            secret: true
            revealed: root.controller.passwordVisible
            editable: root.idle
            text: root.controller.repeatPassword
            error: root.controller.repeatError
            onEdited: text => root.controller.repeatPassword = text
            onAccepted: root.controller.submit()
        }

        Note {
            objectName: "login-message"
            visible: root.controller.message.length > 0
            text: root.controller.message
        }

        AccountButton {
            objectName: "login-submit"
            Layout.fillWidth: true
            implicitHeight: 48
            kind: "filled"
            enabled: root.controller.submitEnabled
            text: root.controller.submitLabel
            onClicked: root.controller.submit()
        }

        AccountButton {
            objectName: "login-reverify"
            visible: root.sceneSetting
            enabled: root.idle
            text: SignInTexts.reverifyEmail
            onClicked: root.controller.reverify()
        }

        AccountPrivacyNotice {
        }

        AccountButton {
            objectName: "login-forgot"
            visible: root.sceneMode === "login"
            Layout.alignment: Qt.AlignRight
            enabled: root.idle
            text: SignInTexts.forgotPassword
            onClicked: root.controller.selectMode("reset")
        }
    }
}
