pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Scorvane.Design

// The game switcher: a compact button naming the game shown, opening a menu of every registered
// game (with its state for the account) and the four community rooms. It only calls back;
// switching and opening rooms is the caller's.
Item {
    id: root

    /// The id of the game shown; it must be registered.
    property alias current: selector.current
    /// The owner has unread site messages.
    property alias unread: selector.unread
    /// The account's game-access hooks (a GameAccess); without them every game is allowed.
    property alias access: selector.access
    /// The community rooms the host has ("lobby", "community", "events", "inbox") follow the games.
    property alias shownRooms: selector.shownRooms
    readonly property bool roomsShown: selector.rooms.length > 0

    signal selected(string id)
    signal inbox()
    signal community()
    signal lobby()
    signal events()

    implicitWidth: button.width
    implicitHeight: button.height

    GameSelectorModel {
        id: selector
        onSelected: id => root.selected(id)
        onInbox: root.inbox()
        onCommunity: root.community()
        onLobby: root.lobby()
        onEvents: root.events()
    }

    T.Button {
        id: button
        objectName: "game-selector-button"
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        width: Math.min(implicitWidth, 146)
        height: Math.max(implicitHeight, 48)
        padding: 6
        leftPadding: 8
        rightPadding: 8
        focusPolicy: Qt.StrongFocus
        Accessible.name: selector.accessibleName
        onClicked: selector.open()

        background: Rectangle {
            radius: Corner.small
            color: button.down ? Design.withAlpha(root.Theme.palette.ink, 0.14)
                : button.hovered ? Design.withAlpha(root.Theme.palette.ink, 0.08)
                : "transparent"
            border.width: button.visualFocus ? 2 : 0
            border.color: root.Theme.palette.ink
        }

        contentItem: RowLayout {
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                spacing: 0

                Text {
                    objectName: "game-selector-name"
                    Layout.fillWidth: true
                    text: selector.currentName
                    textFormat: Text.PlainText
                    color: root.Theme.palette.ink
                    font.pixelSize: 12
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }

                Text {
                    objectName: "game-selector-note"
                    visible: selector.currentNote !== ""
                    text: selector.currentNote
                    color: root.Theme.palette.muted
                    font.pixelSize: 10
                }
            }

            Text {
                objectName: "game-selector-unread"
                visible: selector.unread
                leftPadding: 3
                rightPadding: 3
                text: DesignTexts.unreadMark
                color: selector.unreadColor
                font.pixelSize: 9
            }

            SvgIcon {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                name: "filled/keyboard_arrow_down"
                color: root.Theme.palette.ink
                Accessible.ignored: true
            }
        }
    }

    DropMenu {
        id: menu
        objectName: "game-selector-menu"
        y: button.height
        visible: selector.menuOpen
        onClosed: selector.dismiss()

        Instantiator {
            model: selector.games
            onObjectAdded: (index, entry) => menu.insertItem(index, entry)
            onObjectRemoved: (index, entry) => menu.removeItem(entry)

            delegate: DropMenuItem {
                id: gameEntry
                required property var modelData
                objectName: "game-entry:" + modelData.id
                enabled: modelData.enabled
                onTriggered: selector.choose(gameEntry.modelData.id)

                contentItem: RowLayout {
                    spacing: 8

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            text: gameEntry.modelData.name
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: gameEntry.Theme.palette.text
                            font: gameEntry.font
                        }

                        Text {
                            objectName: "game-entry-note"
                            visible: gameEntry.modelData.note !== ""
                            text: gameEntry.modelData.note
                            color: gameEntry.Theme.palette.muted
                            font.pixelSize: 12
                        }
                    }

                    SvgIcon {
                        objectName: "game-entry-check"
                        visible: gameEntry.modelData.current
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        name: "filled/check"
                        color: gameEntry.Theme.palette.ink
                        Accessible.name: DesignTexts.currentChoice
                    }
                }
            }
        }

        DropMenuSeparator {
            visible: root.roomsShown
            height: visible ? implicitHeight : 0
        }

        // The rooms follow the games and the divider.
        Instantiator {
            model: root.roomsShown ? selector.rooms : []
            onObjectAdded: (index, entry) => menu.addItem(entry)
            onObjectRemoved: (index, entry) => menu.removeItem(entry)

            delegate: DropMenuItem {
                id: entry

                required property var modelData

                objectName: "room-entry:" + modelData.label
                onTriggered: selector.chooseRoom(entry.modelData.room)

                contentItem: RowLayout {
                    spacing: 12

                    SvgIcon {
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        name: entry.modelData.icon
                        color: entry.Theme.palette.ink
                        Accessible.ignored: true
                    }

                    Text {
                        Layout.fillWidth: true
                        text: entry.modelData.label
                        color: entry.Theme.palette.text
                        font: entry.font
                    }

                    Text {
                        objectName: "inbox-unread"
                        visible: entry.modelData.marked
                        text: DesignTexts.unreadMark
                        color: selector.unreadColor
                        font: entry.font
                    }
                }
            }
        }
    }
}
