import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account

// The notice dialog of AutomaticServiceNotice: a scrim that closes it and a card with the title,
// the summary and body in a column that scrolls beyond 420 dp, and the cancel and acknowledge buttons. It holds
// the keyboard while it is up, so nothing typed reaches the screen beneath; Enter and Esc close
// it, and the keyboard goes back where it was.
FocusScope {
    id: root

    property NoticePopupController popup
    property Item focusReturn: null

    Keys.onReturnPressed: root.popup.acknowledge()
    Keys.onEnterPressed: root.popup.acknowledge()
    Keys.onEscapePressed: root.popup.acknowledge()
    // Keys with Alt go on to the window's back handling (Alt+Left).
    Keys.onPressed: event => event.accepted = (event.modifiers & Qt.AltModifier) === 0
    Component.onCompleted: {
        focusReturn = root.Window.activeFocusItem
        root.forceActiveFocus()
    }
    Component.onDestruction: {
        if (focusReturn !== null)
            focusReturn.forceActiveFocus()
    }

    Rectangle {
        objectName: "service-notice-scrim"
        anchors.fill: parent
        color: "#8C000000"

        MouseArea {
            anchors.fill: parent
            onClicked: root.popup.acknowledge()
        }
    }

    CardSurface {
        objectName: "service-notice-dialog"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        height: column.implicitHeight + 48

        // Taps inside the dialog stay there.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Text {
                objectName: "service-notice-title"
                Layout.fillWidth: true
                text: root.popup.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.ink
                font.pixelSize: TypeScale.heading
                font.weight: Font.DemiBold
            }

            Flickable {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(content.implicitHeight, 420)
                contentHeight: content.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: content
                    width: parent.width
                    spacing: 12

                    Note {
                        objectName: "service-notice-summary"
                        visible: root.popup.summary.length > 0
                        text: root.popup.summary
                    }

                    Text {
                        objectName: "service-notice-body"
                        Layout.fillWidth: true
                        text: root.popup.body
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.Theme.palette.text
                        font.pixelSize: TypeScale.body
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8

                ActionButton {
                    objectName: "service-notice-dismiss"
                    text: AccountTexts.cancel
                    onClicked: root.popup.acknowledge()
                }

                ActionButton {
                    objectName: "service-notice-confirm"
                    text: AccountTexts.acknowledge
                    onClicked: root.popup.acknowledge()
                }
            }
        }
    }
}
