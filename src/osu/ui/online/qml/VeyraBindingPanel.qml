pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Online
import Scorvane.Osu.Presentation

// The private server's link panel: the linked public player, or the search for one by user name,
// UID or profile link with its confirmation, and the unlink question.
Panel {
    id: root
    objectName: "vey-ra-card"

    required property OsuConnection connection

    VeyraBinding {
        id: card
        connection: root.connection
    }

    Heading {
        objectName: "vey-ra-heading"
        Layout.fillWidth: true
        text: OsuOnlineTexts.veyraHeading
    }

    Note {
        objectName: "vey-ra-intro"
        text: OsuOnlineTexts.veyraIntro
    }

    RowLayout {
        objectName: "vey-ra-player"
        visible: card.showLinkedPlayer
        Layout.fillWidth: true
        spacing: 12

        OfficialImage {
            objectName: "vey-ra-avatar"
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            Layout.alignment: Qt.AlignVCenter
            radius: 10
            address: card.linkedAvatar
            description: OsuOnlineTexts.veyraAvatar
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            Heading {
                objectName: "vey-ra-player-name"
                Layout.fillWidth: true
                text: card.linkedName
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }

            Note {
                objectName: "vey-ra-player-uid"
                text: card.linkedUid
            }
        }
    }

    Note {
        objectName: "vey-ra-saved"
        visible: card.showLinkedSection
        text: OsuOnlineTexts.veyraSavedNote
    }

    Flow {
        objectName: "vey-ra-linked-actions"
        visible: card.showLinkedSection
        Layout.fillWidth: true
        spacing: 4

        WrapCell {
            PushButton {
                objectName: "vey-ra-change"
                variant: "outlined"
                text: OsuOnlineTexts.veyraChange
                enabled: card.linkActionsEnabled
                onClicked: card.beginChange()
            }
        }

        WrapCell {
            PushButton {
                objectName: "vey-ra-unlink"
                text: OsuOnlineTexts.veyraUnlink
                enabled: card.linkActionsEnabled
                onClicked: card.askUnlink()
            }
        }
    }

    Flow {
        objectName: "vey-ra-modes"
        visible: card.showEntry
        Layout.fillWidth: true
        spacing: 4

        WrapCell {
            FilterChip {
                objectName: "vey-ra-by-name"
                text: OsuOnlineTexts.veyraNameChip
                selected: !card.byUid
                enabled: card.idleActionsEnabled
                opacity: enabled ? 1 : 0.38
                bright: root.Theme.palette.accent
                tone: root.Theme.palette.ink
                onClicked: card.chooseName()
            }
        }

        WrapCell {
            FilterChip {
                objectName: "vey-ra-by-uid"
                text: OsuOnlineTexts.veyraUidChip
                selected: card.byUid
                enabled: card.idleActionsEnabled
                opacity: enabled ? 1 : 0.38
                bright: root.Theme.palette.accent
                tone: root.Theme.palette.ink
                onClicked: card.chooseUid()
            }
        }
    }

    Text {
        objectName: "vey-ra-field-label"
        visible: card.showEntry
        Layout.fillWidth: true
        text: card.fieldLabel
        color: root.Theme.palette.muted
        font.pixelSize: TypeScale.caption
        textFormat: Text.PlainText
    }

    InputField {
        id: field
        objectName: "vey-ra-query"
        visible: card.showEntry
        Layout.fillWidth: true
        enabled: card.fieldEnabled
        text: card.query
        placeholderText: card.fieldLabel
        Accessible.name: card.fieldLabel
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onAccepted: card.lookup()
        onTextEdited: {
            card.editQuery(text)
            // The panel keeps at most 300 units: show what it kept, and go on following it.
            if (text !== card.query)
                text = Qt.binding(() => card.query)
        }
    }

    PushButton {
        objectName: "vey-ra-lookup"
        visible: card.showEntry
        Layout.fillWidth: true
        variant: "outlined"
        text: OsuOnlineTexts.veyraLookup
        enabled: card.lookupEnabled
        onClicked: card.lookup()
    }

    Heading {
        objectName: "vey-ra-found-name"
        visible: card.showFound
        Layout.fillWidth: true
        text: card.foundName
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    Note {
        objectName: "vey-ra-found-line"
        visible: card.showFound
        text: card.foundLine
    }

    PushButton {
        objectName: "vey-ra-confirm"
        visible: card.showFound
        Layout.fillWidth: true
        variant: "filled"
        text: OsuOnlineTexts.veyraConfirm
        enabled: card.idleActionsEnabled
        onClicked: card.confirm()
    }

    PushButton {
        objectName: "vey-ra-cancel-change"
        visible: card.showCancelChange
        text: OsuOnlineTexts.veyraCancelChange
        enabled: card.idleActionsEnabled
        onClicked: card.cancelChange()
    }

    ProgressLine {
        objectName: "vey-ra-progress"
        visible: card.work !== null && card.work.busy
        Layout.fillWidth: true
        indeterminate: true
    }

    Note {
        objectName: "vey-ra-message"
        visible: card.message !== ""
        text: card.message
    }

    ModalDialog {
        id: dialog
        objectName: "vey-ra-unlink-dialog"
        title: OsuOnlineTexts.veyraUnlinkTitle
        dismissible: card.idleActionsEnabled
        onDismissed: card.dismissUnlink()

        Note {
            Layout.fillWidth: true
            text: OsuOnlineTexts.veyraUnlinkText
        }

        buttons: [
            PushButton {
                objectName: "vey-ra-unlink-dismiss"
                text: OsuOnlineTexts.veyraUnlinkDismiss
                enabled: card.idleActionsEnabled
                onClicked: card.dismissUnlink()
            },
            PushButton {
                objectName: "vey-ra-unlink-confirm"
                text: OsuOnlineTexts.veyraUnlinkConfirm
                enabled: card.idleActionsEnabled
                onClicked: card.unlink()
            }
        ]
    }

    Connections {
        target: card
        function onConfirmUnlinkChanged() {
            if (card.confirmUnlink)
                dialog.open()
            else
                dialog.close()
        }
    }
}
