import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// The account panel's card of the automatic game-data backup. With a worker for the account: its
// status, the last sync in Shanghai time, the sync button whose icon turns anticlockwise while a
// run lasts (still under reduced motion), and while the QQ numbers differ the choice between
// them. Without one: that cloud backup is not open to the account.
Panel {
    id: card

    property alias userId: backup.userId
    readonly property BackupCardController controller: backup

    objectName: "backup-card"

    BackupCardController {
        id: backup
    }

    InfiniteMotion {
        id: spin
        from: 0
        to: -360
        animation: Motion.tween(900, 0, Motion.Linear)
        running: backup.busy
        reduced: backup.busy && card.Theme.reduced
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Heading {
                Layout.fillWidth: true
                text: SignInTexts.backupTitle
                wrapMode: Text.Wrap
            }
            Note {
                objectName: "backup-message"
                text: backup.available ? backup.message : SignInTexts.backupClosed
            }
            Note {
                objectName: "backup-last-sync"
                visible: backup.available && backup.lastSync.length > 0
                text: backup.lastSync
            }
        }

        IconButton {
            objectName: "backup-sync"
            Layout.alignment: Qt.AlignVCenter
            visible: backup.available
            enabled: !backup.busy
            Accessible.name: backup.syncName
            onClicked: backup.sync()

            SvgIcon {
                objectName: "backup-sync-icon"
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "outlined/sync"
                color: card.Theme.palette.ink
                rotation: backup.busy ? spin.value : 0
            }
        }
    }

    ColumnLayout {
        objectName: "backup-conflict"
        Layout.fillWidth: true
        visible: backup.available && backup.conflict
        spacing: 2

        Text {
            Layout.fillWidth: true
            text: SignInTexts.qqPending
            textFormat: Text.PlainText
            color: card.Theme.palette.text
            font.pixelSize: TypeScale.body
            font.bold: true
            wrapMode: Text.Wrap
        }
        Note {
            objectName: "backup-conflict-note"
            text: backup.conflictNote
        }
        RowLayout {
            spacing: 8

            AccountButton {
                objectName: "backup-keep-local"
                text: SignInTexts.useLocal
                enabled: !backup.busy
                onClicked: backup.resolve(true)
            }
            AccountButton {
                objectName: "backup-take-cloud"
                text: SignInTexts.useCloud
                enabled: !backup.busy
                onClicked: backup.resolve(false)
            }
        }
    }
}
