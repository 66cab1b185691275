pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Online
import Scorvane.Osu.Presentation

// The official-site authorisation card: whether an official account is linked and which player,
// the sign-in in the browser, the check or cancel of a waiting one, and the unlink question.
Panel {
    id: root
    objectName: "osu-cloud-card"

    required property OsuCloudCard card

    Heading {
        objectName: "osu-cloud-heading"
        Layout.fillWidth: true
        text: root.card?.heading ?? ""
        wrapMode: Text.Wrap
    }

    RowLayout {
        objectName: "osu-cloud-player"
        visible: root.card?.showPlayer ?? false
        Layout.fillWidth: true
        spacing: 12

        OfficialImage {
            objectName: "osu-cloud-avatar"
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            Layout.alignment: Qt.AlignTop
            radius: 10
            address: root.card?.avatar ?? ""
            description: OsuOnlineTexts.cloudAvatar
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4

            Heading {
                objectName: "osu-cloud-player-name"
                Layout.fillWidth: true
                text: root.card?.playerName ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }

            Note {
                objectName: "osu-cloud-player-uid"
                text: root.card?.uid ?? ""
            }
        }
    }

    ProgressLine {
        objectName: "osu-cloud-progress"
        visible: root.card?.showProgress ?? false
        Layout.fillWidth: true
        indeterminate: true
    }

    PushButton {
        objectName: "osu-cloud-begin"
        Layout.fillWidth: true
        variant: "filled"
        text: root.card?.mainLabel ?? ""
        enabled: root.card?.actionsEnabled ?? false
        onClicked: root.card.begin()
    }

    PushButton {
        objectName: "osu-cloud-check"
        visible: root.card?.showPendingPair ?? false
        Layout.fillWidth: true
        variant: "outlined"
        text: OsuOnlineTexts.cloudCheck
        enabled: root.card?.actionsEnabled ?? false
        onClicked: root.card.check()
    }

    PushButton {
        objectName: "osu-cloud-cancel"
        visible: root.card?.showPendingPair ?? false
        text: OsuOnlineTexts.cloudCancel
        enabled: root.card?.actionsEnabled ?? false
        onClicked: root.card.cancel()
    }

    PushButton {
        objectName: "osu-cloud-refresh"
        visible: root.card?.showRefresh ?? false
        text: OsuOnlineTexts.cloudRefresh
        enabled: root.card?.actionsEnabled ?? false
        onClicked: root.card.check()
    }

    PushButton {
        objectName: "osu-cloud-unlink"
        visible: root.card?.showUnlink ?? false
        text: OsuOnlineTexts.cloudUnlink
        enabled: root.card?.actionsEnabled ?? false
        onClicked: root.card.askUnlink()
    }

    ColumnLayout {
        objectName: "osu-cloud-address"
        visible: (root.card?.address ?? "") !== ""
        Layout.fillWidth: true
        spacing: 8

        Note {
            objectName: "osu-cloud-address-note"
            Layout.fillWidth: true
            text: root.card?.addressNote ?? ""
            color: root.Theme.palette.text
        }

        InputField {
            id: addressField
            objectName: "osu-cloud-address-field"
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            text: root.card?.address ?? ""
            Accessible.name: OsuOnlineTexts.cloudCopyAddress
            // The address reads from its start, where its host is.
            onTextChanged: cursorPosition = 0
        }

        PushButton {
            objectName: "osu-cloud-address-copy"
            variant: "outlined"
            text: OsuOnlineTexts.cloudCopyAddress
            onClicked: {
                addressField.selectAll()
                addressField.copy()
                addressField.deselect()
            }
        }
    }

    Note {
        objectName: "osu-cloud-message"
        visible: (root.card?.message ?? "") !== ""
        Layout.fillWidth: true
        text: root.card?.message ?? ""
        textFormat: Text.PlainText
    }

    ModalDialog {
        id: dialog
        objectName: "osu-cloud-unlink-dialog"
        title: OsuOnlineTexts.cloudUnlinkTitle
        onDismissed: root.card.dismissUnlink()

        Note {
            Layout.fillWidth: true
            text: OsuOnlineTexts.cloudUnlinkText
        }

        buttons: [
            PushButton {
                objectName: "osu-cloud-unlink-dismiss"
                text: OsuOnlineTexts.cloudUnlinkDismiss
                onClicked: root.card.dismissUnlink()
            },
            PushButton {
                objectName: "osu-cloud-unlink-confirm"
                text: OsuOnlineTexts.cloudUnlinkConfirm
                onClicked: root.card.unlink()
            }
        ]
    }

    Connections {
        target: root.card
        function onConfirmUnlinkChanged() {
            if (root.card.confirmUnlink)
                dialog.open()
            else
                dialog.close()
        }
    }
}
