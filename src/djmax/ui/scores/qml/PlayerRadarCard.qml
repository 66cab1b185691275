import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// The collapsible player radar card: its header toggles the body (profile column and chart), whose
// state lives only while it is shown, so opening it again grows the chart from the centre.
CardSurface {
    id: root

    required property ScoresSession session
    required property var card

    objectName: "player-radar"
    implicitHeight: column.implicitHeight + 16

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        spacing: 0

        Item {
            objectName: "player-radar-header"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(40, title.implicitHeight)
            Accessible.role: Accessible.Button
            Accessible.name: root.card.toggleText
            Accessible.description: root.card.stateText
            Accessible.onPressAction: root.session.toggleRadar()

            Note {
                id: title
                objectName: "player-radar-title"
                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.card.title
            }
            SvgIcon {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                name: "filled/expand_more"
                color: Theme.palette.ink
                rotation: root.card.expanded ? 180 : 0
                Behavior on rotation {
                    enabled: !root.Theme.reduced
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.Bezier
                        easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.session.toggleRadar()
            }
        }

        Loader {
            objectName: "player-radar-body"
            Layout.fillWidth: true
            active: root.card.expanded
            visible: active
            // Not bound to this file: a Loader on Qt 6.4 cannot create a bound component.
            // qmllint disable unqualified
            sourceComponent: PlayerRadarBody {
                card: root.card
            }
            // qmllint enable unqualified
        }
    }
}
