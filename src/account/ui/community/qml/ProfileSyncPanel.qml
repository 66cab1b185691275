import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Community

// The nickname sync at the end of the profile card: its status line, the choice between the two
// nicknames while one is pending, and a sync by hand; a guest learns that the nickname stays here.
ColumnLayout {
    id: root

    /// The rooms' community services.
    property CommunityPanels panels
    readonly property ProfileSyncPanelController controller: sync

    objectName: "profile-sync-panel"
    spacing: 10
    Layout.fillWidth: true

    ProfileSyncPanelController {
        id: sync
        panels: root.panels
    }

    Note {
        objectName: "profile-sync-message"
        text: sync.message
    }

    Note {
        objectName: "profile-sync-cloud"
        visible: sync.choicePending && !sync.guest
        text: sync.cloudLine
    }

    RowLayout {
        visible: sync.choicePending && !sync.guest
        spacing: 8

        PushButton {
            objectName: "profile-sync-use-local"
            text: CommunityTexts.useLocalNickname
            enabled: !sync.busy
            onClicked: sync.useLocal()
        }
        PushButton {
            objectName: "profile-sync-use-cloud"
            visible: sync.cloudChoiceShown
            text: CommunityTexts.useCloudNickname
            enabled: !sync.busy
            onClicked: sync.useCloud()
        }
    }

    PushButton {
        objectName: "profile-sync-resync"
        visible: !sync.guest
        text: sync.syncLabel
        enabled: !sync.busy
        onClicked: sync.resync()
    }
}
