import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// The open player radar: the profile column with its method button, and the chart whose axis values grow
// from 0 with a spring each time the body appears.
ColumnLayout {
    id: root

    required property var card
    property bool showSheet: false

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 0

        ColumnLayout {
            Layout.preferredWidth: 76
            Layout.maximumWidth: 76
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 52
                implicitHeight: 52

                // The person icon until the player's QQ avatar is there, and for players without one.
                SvgIcon {
                    anchors.fill: parent
                    visible: avatar.status !== Image.Ready
                    name: "filled/person"
                    color: Theme.palette.ink
                }
                RoundedClip {
                    anchors.fill: parent
                    radius: width / 2
                    visible: avatar.status === Image.Ready

                    Image {
                        id: avatar
                        objectName: "player-radar-avatar"
                        anchors.fill: parent
                        source: root.card.avatar || ""
                        sourceSize.width: 104
                        sourceSize.height: 104
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                }
            }
            Text {
                objectName: "player-radar-profile"
                Layout.fillWidth: true
                text: root.card.profileName || ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.palette.text
                font.pixelSize: TypeScale.heading
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "player-radar-nickname"
                Layout.fillWidth: true
                text: root.card.nickname || ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.palette.muted
                font.pixelSize: TypeScale.caption
            }
            ScoresButton {
                objectName: "player-radar-explain"
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: 32
                text: ScoresTexts.howCalculated
                textSize: TypeScale.label
                enabled: root.card.hasData
                onClicked: root.showSheet = true
            }
        }

        PlayerRadarChart {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            card: root.card
        }
    }

    PlayerRadarSheet {
        id: sheet
        objectName: "player-radar-sheet"
        readonly property bool wanted: root.showSheet && root.card.present
        card: root.card
        onWantedChanged: wanted ? open() : close()
        onDismiss: root.showSheet = false
    }
}
