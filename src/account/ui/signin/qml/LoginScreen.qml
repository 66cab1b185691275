import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// The sign-in screen: header, mode tabs, step bar, the form panel and the guest entry in one
// scrolling column that slides in from the side the scene rank points to. It never navigates;
// the host replaces it once the account service reports a signed-in user. `guest` runs the
// host's guest entry.
Rectangle {
    id: root

    readonly property LoginScreenController controller: screen
    property var positions: ({})
    // The scene on display, set by the switch alone.
    property string shownScene
    property int shownRank

    signal guest()

    color: Theme.palette.bg

    LoginScreenController {
        id: screen
        onSceneKeyChanged: root.switchScene()
    }

    Component.onCompleted: {
        shownScene = screen.sceneKey
        shownRank = screen.sceneRank
    }

    BackHandler {
        enabled: screen.mode !== "login" && !screen.busy && !screen.humanCheckShown
        onBack: screen.back()
    }

    // The scene changed: keep the old one's scroll position, restore the new one's and slide
    // it in, forward when its rank is not below the old one's. Only the entering scene is on
    // screen, and it is the current one: its controls stay usable while it slides.
    function switchScene() {
        if (screen.sceneKey === shownScene)
            return
        positions[shownScene] = list.contentY
        const forward = screen.sceneRank >= shownRank
        shownScene = screen.sceneKey
        shownRank = screen.sceneRank
        list.contentY = positions[shownScene] !== undefined ? positions[shownScene] : 0
        if (root.Theme.reduced) {
            return
        }
        slide.from = Math.trunc(root.width / 12) * (forward ? 1 : -1)
        enter.restart()
    }

    ParallelAnimation {
        id: enter
        objectName: "login-scene-enter"
        NumberAnimation {
            id: slide
            target: column
            property: "x"
            to: 24
            duration: 240
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }
        NumberAnimation {
            target: column
            property: "opacity"
            from: 0
            to: 1
            duration: 240
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }
        onStarted: column.x = slide.from + 24
    }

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
                    visible: screen.mode === "reset" || screen.setting
                    Layout.alignment: Qt.AlignTop
                    enabled: !screen.busy
                    icon: "filled/arrow_back"
                    text: "返回"
                    onClicked: screen.selectMode("login")
                }

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    Text {
                        text: Qt.application.displayName.length > 0 ? Qt.application.displayName : "Scorvane"
                        textFormat: Text.PlainText
                        color: root.Theme.palette.muted
                        font.pixelSize: TypeScale.caption
                        font.weight: Font.DemiBold
                    }

                    Text {
                        objectName: "login-title"
                        Layout.fillWidth: true
                        text: screen.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.Theme.palette.ink
                        font.pixelSize: 30
                        font.bold: true
                    }

                    Note {
                        objectName: "login-subtitle"
                        text: screen.subtitle
                    }
                }
            }

            RowLayout {
                objectName: "login-tabs"
                visible: screen.mode !== "reset" && !screen.setting
                Layout.fillWidth: true
                spacing: 10

                Repeater {
                    model: [ { key: "login", label: "登录" }, { key: "register", label: "注册" } ]

                    AccountButton {
                        required property var modelData
                        objectName: "login-tab-" + modelData.key
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 48
                        kind: "outlined"
                        selected: screen.mode === modelData.key
                        enabled: screen.tabsEnabled
                        text: modelData.label
                        onClicked: screen.selectMode(modelData.key)
                    }
                }
            }

            RowLayout {
                objectName: "login-steps"
                visible: screen.mode !== "login"
                spacing: 12

                Text {
                    text: "01  验证邮箱"
                    textFormat: Text.PlainText
                    color: screen.setting ? root.Theme.palette.muted : root.Theme.palette.ink
                    font.bold: !screen.setting
                    font.pixelSize: TypeScale.body
                }
                Text {
                    text: "—"
                    textFormat: Text.PlainText
                    color: root.Theme.palette.muted
                    font.pixelSize: TypeScale.body
                }
                Text {
                    text: "02  设置密码"
                    textFormat: Text.PlainText
                    color: screen.setting ? root.Theme.palette.ink : root.Theme.palette.muted
                    font.bold: screen.setting
                    font.pixelSize: TypeScale.body
                }
            }

            LoginForm {
                controller: screen
                sceneMode: screen.mode
                sceneSetting: screen.setting
            }

            AccountButton {
                objectName: "login-guest"
                Layout.fillWidth: true
                implicitHeight: 48
                kind: "outlined"
                enabled: !screen.busy && !screen.humanCheckShown
                text: "暂不登录"
                onClicked: root.guest()
            }

            Note {
                Layout.topMargin: -8
                text: "V-ARCHIVE可直接绑定和查分；云备份与 osu! 官网授权需登录。"
            }
        }
    }

    // Loaded by address only when a check starts: the web engine's module comes in with it.
    Loader {
        id: humanCheck
        active: screen.humanCheckShown && screen.humanBrowser !== null
        onActiveChanged: {
            if (active)
                setSource("HumanCheckDialog.qml", { browser: screen.humanBrowser })
        }

        Connections {
            target: humanCheck.item
            ignoreUnknownSignals: true
            function onDismiss() { screen.dismissHumanCheck() }
        }
    }
}
