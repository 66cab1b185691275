pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Lobby

// One item of the room list, drawn by its kind.
Column {
    id: row

    required property string kind
    required property var payload
    property LobbyListController controller

    signal back()

    Repeater {
        model: row.kind === "heading" ? 1 : 0

        Item {
            width: row.width
            implicitHeight: heading.implicitHeight + 24

            LobbyHeading {
                id: heading
                anchors.fill: parent
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                title: row.payload.title
                onBack: row.back()

                IconButton {
                    objectName: "lobby-refresh"
                    visible: row.payload.refresh
                    iconName: "filled/refresh"
                    iconColor: row.Theme.palette.ink
                    Accessible.name: LobbyPageTexts.refresh
                    enabled: row.payload.refreshEnabled
                    onClicked: row.controller.refresh()
                }
            }
        }
    }

    Repeater {
        model: row.kind === "login" || row.kind === "denied" ? 1 : 0

        Panel {
            width: row.width
            objectName: "lobby-" + row.kind

            Heading {
                Layout.fillWidth: true
                text: row.payload.heading
                wrapMode: Text.Wrap
            }
            Note {
                text: row.payload.note
            }
            PushButton {
                objectName: "lobby-sign-in"
                visible: row.kind === "login"
                Layout.fillWidth: true
                variant: "filled"
                text: row.payload.button ?? ""
                onClicked: row.Theme.gameAccess !== null && row.controller.room !== null
                    ? row.Theme.gameAccess.login(row.controller.room.game, "lobby") : undefined
            }
        }
    }

    Repeater {
        model: row.kind === "controls" ? 1 : 0

        Panel {
            width: row.width
            objectName: "lobby-controls"

            Note {
                text: LobbyPageTexts.listNote
            }
            LobbyOptions {
                Layout.fillWidth: true
                name: "filter"
                options: [{ "id": "all", "label": LobbyPageTexts.allGames }, { "id": "djmax", "label": "DJMAX" }, { "id": "osu", "label": "osu!" }]
                selected: row.payload.game
                enabled: !row.payload.busy
                onChosen: id => row.controller.chooseGame(id)
            }
            InputField {
                id: search
                objectName: "lobby-search"
                Layout.fillWidth: true
                placeholderText: LobbyPageTexts.searchPlaceholder
                Component.onCompleted: text = row.controller.searchInput
                onTextEdited: {
                    row.controller.editSearch(text)
                    if (text !== row.controller.searchInput)
                        text = row.controller.searchInput
                }
                onAccepted: if (!row.payload.busy) row.controller.search()
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                PushButton {
                    objectName: "lobby-search-button"
                    variant: "outlined"
                    text: LobbyPageTexts.search
                    enabled: !row.payload.busy
                    onClicked: row.controller.search()
                }
                PushButton {
                    objectName: "lobby-create"
                    Layout.fillWidth: true
                    variant: "filled"
                    text: LobbyPageTexts.createRoom
                    enabled: row.payload.createEnabled
                    onClicked: row.controller.create()
                }
            }
            PushButton {
                objectName: "lobby-my-room"
                visible: row.payload.myRoom !== ""
                Layout.fillWidth: true
                variant: "outlined"
                text: LobbyPageTexts.myRoom
                onClicked: row.controller.openMyRoom()
            }
        }
    }

    Repeater {
        model: row.kind === "error" ? 1 : 0
        Note {
            objectName: "lobby-error"
            width: row.width
            text: row.payload.text
        }
    }

    Repeater {
        model: row.kind === "empty" ? 1 : 0
        Panel {
            width: row.width
            objectName: "lobby-empty"
            Note {
                text: row.payload.text
            }
        }
    }

    Repeater {
        model: row.kind === "room" ? 1 : 0
        LobbyRoomCard {
            width: row.width
            payload: row.payload
            onOpened: row.controller.openRoom(row.payload.id)
        }
    }

    Repeater {
        model: row.kind === "more" ? 1 : 0
        PushButton {
            objectName: "lobby-more"
            width: row.width
            text: row.payload.label
            enabled: row.payload.enabled
            onClicked: row.controller.more()
        }
    }
}
