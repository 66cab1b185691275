pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Lobby

// The room form: a new room, or the room on screen edited (its game, server and client stay).
// Each field shows what the form's rules kept of an edit.
Item {
    id: page

    property LobbyRoom room
    property bool active: false

    signal back()

    objectName: "lobby-form"

    LobbyFormController {
        id: form
        room: page.room
        active: page.active
    }

    Rectangle {
        anchors.fill: parent
        color: page.Theme.palette.bg
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 16
            y: 4
            width: scroller.width - 32
            spacing: 12

            LobbyHeading {
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                title: form.heading
                onBack: form.back()
            }

            Panel {
                Layout.fillWidth: true
                objectName: "lobby-form-panel"

                LobbyOptions {
                    Layout.fillWidth: true
                    name: "game"
                    options: form.gameOptions
                    selected: form.game
                    enabled: form.lockedEnabled
                    onChosen: id => form.chooseGame(id)
                }
                Note {
                    text: LobbyPageTexts.mode
                }
                LobbyOptions {
                    Layout.fillWidth: true
                    name: "mode"
                    options: form.modeOptions
                    selected: form.mode
                    enabled: form.enabled
                    onChosen: id => form.chooseMode(id)
                }
                LobbyOptions {
                    Layout.fillWidth: true
                    visible: form.osuRows
                    name: "server"
                    options: form.serverOptions
                    selected: form.server
                    enabled: form.lockedEnabled
                    onChosen: id => form.chooseServer(id)
                }
                LobbyOptions {
                    Layout.fillWidth: true
                    visible: form.osuRows
                    name: "client"
                    options: form.clientOptions
                    selected: form.client
                    enabled: form.lockedEnabled
                    onChosen: id => form.chooseClient(id)
                }
                InputField {
                    objectName: "lobby-form-title"
                    Layout.fillWidth: true
                    placeholderText: LobbyPageTexts.titlePlaceholder
                    enabled: form.enabled
                    Component.onCompleted: text = form.title
                    onTextEdited: {
                        form.editTitle(text)
                        if (text !== form.title)
                            text = form.title
                    }
                }
                InputField {
                    objectName: "lobby-form-game-room"
                    Layout.fillWidth: true
                    placeholderText: LobbyPageTexts.roomNamePlaceholder
                    enabled: form.enabled
                    Component.onCompleted: text = form.gameRoom
                    onTextEdited: {
                        form.editGameRoom(text)
                        if (text !== form.gameRoom)
                            text = form.gameRoom
                    }
                }
                Note {
                    text: form.capacityLabel
                }
                InputField {
                    id: capacity
                    objectName: "lobby-form-capacity"
                    Layout.fillWidth: true
                    placeholderText: form.capacityLabel
                    inputMethodHints: Qt.ImhDigitsOnly
                    enabled: form.enabled
                    Component.onCompleted: text = form.capacityText
                    onTextEdited: {
                        form.editCapacity(text)
                        if (text !== form.capacityText)
                            text = form.capacityText
                    }
                    // A game chosen anew resets the capacity.
                    Connections {
                        target: form
                        function onFormChanged() {
                            if (capacity.text !== form.capacityText)
                                capacity.text = form.capacityText
                        }
                    }
                }
                InputField {
                    objectName: "lobby-form-password"
                    Layout.fillWidth: true
                    placeholderText: LobbyPageTexts.passwordPlaceholder
                    echoMode: TextInput.Password
                    passwordCharacter: "\u2022"
                    enabled: form.enabled
                    Component.onCompleted: text = form.password
                    onTextEdited: {
                        form.editPassword(text)
                        if (text !== form.password)
                            text = form.password
                    }
                }
                Note {
                    text: LobbyPageTexts.passwordNote
                }
                InputArea {
                    objectName: "lobby-form-note"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 3 * font.pixelSize * 1.5 + topPadding + bottomPadding
                    placeholderText: LobbyPageTexts.notePlaceholder
                    enabled: form.enabled
                    Component.onCompleted: text = form.note
                    onTextChanged: {
                        if (text === form.note)
                            return
                        form.editNote(text)
                        if (text !== form.note)
                            text = form.note
                    }
                }
                Note {
                    text: LobbyPageTexts.slotsNote
                }
                Note {
                    objectName: "lobby-form-message"
                    visible: form.message !== ""
                    text: form.message
                }
                PushButton {
                    objectName: "lobby-form-submit"
                    Layout.fillWidth: true
                    variant: "filled"
                    text: form.submitLabel
                    enabled: form.enabled
                    onClicked: form.submit()
                }
            }
        }
    }
}
