import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scorvane.Design

// The account screens' alert dialog over the whole window: a title, content that scrolls beyond
// `maxContentHeight`, and up to two text buttons. It shows while `shown`; a tap outside or Esc
// asks to dismiss, which the owner may refuse by keeping `shown` set.
Popup {
    id: dialog

    property bool shown: false
    property string title
    property string confirmText
    property string dismissText
    property bool confirmEnabled: true
    property bool dismissEnabled: true
    property real maxContentHeight: 420
    default property alias content: body.data

    signal confirmed()
    signal dismissed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min((parent ? parent.width : 400) - 48, 480)
    modal: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: "#8C000000" }
    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    // The owner decides whether the dialog goes; a refused dismissal opens it again at once.
    onClosed: {
        if (shown) {
            dialog.dismissed()
            if (shown)
                open()
        }
    }

    background: Rectangle {
        radius: 16
        color: dialog.Theme.palette.panel
        border.width: 1
        border.color: dialog.Theme.palette.line
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            objectName: "account-dialog-title"
            Layout.fillWidth: true
            text: dialog.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: dialog.Theme.palette.text
            font.pixelSize: TypeScale.heading
            font.weight: Font.DemiBold
        }

        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(body.implicitHeight, dialog.maxContentHeight)
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: body
                width: parent.width
                spacing: 10
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            AccountButton {
                objectName: "account-dialog-dismiss"
                visible: dialog.dismissText.length > 0
                enabled: dialog.dismissEnabled
                text: dialog.dismissText
                onClicked: dialog.dismissed()
            }

            AccountButton {
                objectName: "account-dialog-confirm"
                visible: dialog.confirmText.length > 0
                enabled: dialog.confirmEnabled
                text: dialog.confirmText
                onClicked: dialog.confirmed()
            }
        }
    }
}
