pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// One scene of the sign-in screen: the header, the mode tabs, the step bar, the form panel and the
// guest entry in one scrolling column. What it holds follows the scene's own mode and step, fixed
// when it is made; its controls read the screen's state. A scene that is leaving (not `current`)
// takes no input and says nothing to assistive technology.
Item {
    id: scene

    required property LoginScreenController controller
    property string sceneKey
    property int sceneRank
    property string sceneMode: "login"
    property bool sceneSetting: false
    property string title
    property string subtitle
    property bool current: true
    property alias contentY: list.contentY

    signal guest()

    objectName: "login-scene"
    enabled: current
    Accessible.ignored: !current

    Flickable {
        id: list
        objectName: "login-list"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 52
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 24
            y: 20
            width: list.width - 48
            spacing: 18

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                AccountButton {
                    objectName: "login-back"
                    visible: scene.sceneMode === "reset" || scene.sceneSetting
                    Layout.alignment: Qt.AlignTop
                    enabled: !scene.controller.busy
                    icon: "filled/arrow_back"
                    text: SignInTexts.back
                    onClicked: scene.controller.selectMode("login")
                }

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    BrandLabel {}

                    Text {
                        objectName: "login-title"
                        Layout.fillWidth: true
                        text: scene.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: scene.Theme.palette.ink
                        font.pixelSize: 30
                        font.bold: true
                    }

                    Note {
                        objectName: "login-subtitle"
                        text: scene.subtitle
                    }
                }
            }

            RowLayout {
                objectName: "login-tabs"
                visible: scene.sceneMode !== "reset" && !scene.sceneSetting
                Layout.fillWidth: true
                spacing: 10

                Repeater {
                    model: [ { key: "login", label: SignInTexts.signIn }, { key: "register", label: SignInTexts.registerTab } ]

                    AccountButton {
                        required property var modelData
                        objectName: "login-tab-" + modelData.key
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 48
                        kind: "outlined"
                        selected: scene.sceneMode === modelData.key
                        enabled: scene.controller.tabsEnabled
                        text: modelData.label
                        onClicked: scene.controller.selectMode(modelData.key)
                    }
                }
            }

            RowLayout {
                objectName: "login-steps"
                visible: scene.sceneMode !== "login"
                spacing: 12

                Text {
                    text: SignInTexts.stepVerifyEmail
                    textFormat: Text.PlainText
                    color: scene.sceneSetting ? scene.Theme.palette.muted : scene.Theme.palette.ink
                    font.bold: !scene.sceneSetting
                    font.pixelSize: TypeScale.body
                }
                Text {
                    text: "—"
                    textFormat: Text.PlainText
                    color: scene.Theme.palette.muted
                    font.pixelSize: TypeScale.body
                }
                Text {
                    text: SignInTexts.stepSetPassword
                    textFormat: Text.PlainText
                    color: scene.sceneSetting ? scene.Theme.palette.ink : scene.Theme.palette.muted
                    font.bold: scene.sceneSetting
                    font.pixelSize: TypeScale.body
                }
            }

            LoginForm {
                controller: scene.controller
                sceneMode: scene.sceneMode
                sceneSetting: scene.sceneSetting
            }

            AccountButton {
                objectName: "login-guest"
                Layout.fillWidth: true
                implicitHeight: 48
                kind: "outlined"
                enabled: !scene.controller.busy && !scene.controller.humanCheckShown
                text: SignInTexts.skipSignIn
                onClicked: scene.guest()
            }

            Note {
                Layout.topMargin: -8
                text: SignInTexts.signInNote
            }
        }
    }
}
