import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The My page's header card: the QQ avatar (or a person mark), the display name over the query
// status, the refresh button, and under them a note while the latest refresh failed.
Panel {
    id: root

    /// The header item's payload (myItems).
    required property var card
    required property avatarStore avatar

    signal refresh()

    objectName: "my-header"

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        Item {
            Layout.preferredWidth: 54
            Layout.preferredHeight: 54
            Layout.alignment: Qt.AlignVCenter

            AvatarImage {
                id: avatarImage
                objectName: "my-header-avatar"
                anchors.fill: parent
                store: root.avatar
                visible: loaded
                Accessible.role: Accessible.Graphic
                Accessible.name: PersonalTexts.qqAvatar
            }
            SvgIcon {
                objectName: "my-header-person"
                anchors.fill: parent
                visible: !avatarImage.loaded
                name: "filled/person"
                color: root.Theme.palette.ink
                Accessible.ignored: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            spacing: 2

            Heading {
                objectName: "my-header-name"
                Layout.fillWidth: true
                text: root.card.name
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Note {
                objectName: "my-header-status"
                text: root.card.status
            }
        }

        IconButton {
            id: refreshButton
            objectName: "my-header-refresh"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignVCenter
            enabled: root.card.refreshEnabled
            Accessible.name: root.card.refreshDescription
            onClicked: root.refresh()

            InfiniteMotion {
                id: spin
                from: 0
                to: 360
                animation: Motion.tween(900, 0, Motion.Linear)
                running: root.card.spinning
                reduced: root.Theme.reduced
            }

            SvgIcon {
                objectName: "my-header-refresh-icon"
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "filled/refresh"
                color: root.Theme.palette.ink
                rotation: root.card.spinning ? spin.value : 0
            }
        }
    }

    Note {
        objectName: "my-header-error"
        visible: root.card.errorNote.length > 0
        text: root.card.errorNote
    }
}
