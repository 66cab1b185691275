pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Inbox

// One conversation as a chat: newest message at the bottom, older ones above with a label over
// each day, the older-history button at the top, the new-messages button when a newer message comes while the
// reader is further up, and the message actions (copy, delete) in dialogs. It opens at its
// remembered place and keeps it; what stays on screen with its body is marked read.
Item {
    id: chat

    property InboxRoom room
    property string kind: "admin"
    /// Set by the host: the chat layer may react.
    property bool interactive: false
    /// The inbox room is current.
    property bool roomActive: false
    readonly property InboxChatController controller: chatController

    signal close()

    objectName: "inbox-chat:" + kind

    InboxChatController {
        id: chatController
        room: chat.room
        kind: chat.kind
        active: chat.interactive && chat.roomActive
        onPositionRequested: (index, offset) => list.placeAt(index, offset)
        onScrollToNewestRequested: animated => list.scrollToNewest(animated)
    }

    Rectangle {
        anchors.fill: parent
        color: chat.Theme.palette.bg
    }

    RefreshAurora {
        anchors.fill: parent
        active: chatController.glow
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        InboxHeading {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            title: chatController.title
            onBack: chat.close()
        }

        Text {
            objectName: "inbox-chat-notice"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            visible: chatController.notice !== ""
            text: chatController.notice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: chat.Theme.palette.muted
            font.pixelSize: TypeScale.caption
        }

        PullRefreshHost {
            Layout.fillWidth: true
            Layout.fillHeight: true
            pullEnabled: chatController.active
            refreshing: chatController.refreshing
            flickable: list
            onRefresh: chatController.refresh()

            ListView {
                id: list
                objectName: "inbox-chat-list"
                anchors.fill: parent
                clip: true
                leftMargin: 16
                rightMargin: 16
                topMargin: 12
                bottomMargin: 24
                spacing: 12
                verticalLayoutDirection: ListView.BottomToTop
                model: chatController.items
                delegate: InboxChatRow {
                    width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                    controller: chatController
                }

                // The list's own geometry: which items lie on screen, and which one rests at the
                // bottom edge how far past it. Decisions are the controller's.
                function report() {
                    const top = contentY
                    const bottom = contentY + height
                    const shown = []
                    const children = contentItem.children
                    for (let i = 0; i < children.length; ++i) {
                        const child = children[i]
                        if (child.key === undefined || !child.visible || child.y + child.height <= top || child.y >= bottom)
                            continue
                        shown.push(child)
                    }
                    shown.sort((a, b) => a.index - b.index)
                    const keys = shown.map(child => child.key)
                    const first = shown.length > 0 ? shown[0] : null
                    chatController.reportLayout(keys, first ? first.index : 0,
                        first ? Math.max(0, Math.round(first.y + first.height - bottom)) : 0)
                }

                // The starting place waits until the list has its size and the item to rest on.
                property var pendingPlace: null

                function placeAt(index, offset) {
                    pendingPlace = { "index": index, "offset": offset }
                    tryPlace()
                }

                function tryPlace() {
                    if (pendingPlace === null || height <= 0 || count <= pendingPlace.index)
                        return
                    forceLayout()
                    positionViewAtIndex(pendingPlace.index, ListView.Contain)
                    const item = itemAtIndex(pendingPlace.index)
                    if (item === null)
                        return
                    contentY = item.y + item.height - height - pendingPlace.offset
                    returnToBounds()
                    pendingPlace = null
                    chatController.positionDone()
                    Qt.callLater(report)
                }

                function scrollToNewest(animated) {
                    const from = contentY
                    positionViewAtBeginning()
                    if (animated && !chat.Theme.reduced) {
                        const to = contentY
                        contentY = from
                        toNewest.to = to
                        toNewest.restart()
                    }
                }

                NumberAnimation {
                    id: toNewest
                    target: list
                    property: "contentY"
                    duration: 300
                    easing.type: Easing.OutCubic
                }

                // Qt 6.4's qmllint takes Qt.callLater for a property, not a method.
                onContentYChanged: Qt.callLater(report) // qmllint disable type
                onHeightChanged: {
                    tryPlace()
                    Qt.callLater(report) // qmllint disable type
                }
                onCountChanged: {
                    tryPlace()
                    Qt.callLater(report) // qmllint disable type
                }
            }

            PushButton {
                objectName: "inbox-newer"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                visible: chatController.hasNewer
                variant: "filled"
                text: InboxPageTexts.newMessages
                onClicked: chatController.showNewest()
            }
        }
    }

    ModalDialog {
        id: actions
        objectName: "inbox-actions-dialog"
        title: InboxPageTexts.messageActions
        onDismissed: chatController.closeActions()

        PushButton {
            objectName: "inbox-copy"
            visible: chatController.copyAvailable
            text: InboxPageTexts.copyMessage
            onClicked: chatController.copySelected()
        }
        PushButton {
            objectName: "inbox-delete"
            text: InboxPageTexts.deleteMessage
            enabled: chatController.writeEnabled
            onClicked: chatController.askDelete()
        }

        buttons: [
            PushButton {
                objectName: "inbox-actions-close"
                text: InboxPageTexts.close
                onClicked: chatController.closeActions()
            }
        ]
    }

    ModalDialog {
        id: confirmDelete
        objectName: "inbox-delete-dialog"
        title: InboxPageTexts.deleteMessage
        onDismissed: chatController.cancelDelete()

        Note {
            Layout.fillWidth: true
            text: InboxPageTexts.deleteNote
        }

        buttons: [
            PushButton {
                objectName: "inbox-delete-cancel"
                text: InboxPageTexts.cancel
                onClicked: chatController.cancelDelete()
            },
            PushButton {
                objectName: "inbox-delete-confirm"
                text: InboxPageTexts.deleteAction
                enabled: chatController.writeEnabled
                onClicked: chatController.confirmDelete()
            }
        ]
    }

    Connections {
        target: chatController
        function onDialogsChanged() {
            if (chatController.selectedId !== "")
                actions.open()
            else
                actions.close()
            if (chatController.deleteId !== "")
                confirmDelete.open()
            else
                confirmDelete.close()
        }
    }
}
