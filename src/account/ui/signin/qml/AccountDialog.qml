import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scorvane.Design

// The account screens' alert dialog over the whole window: a title, content that scrolls beyond
// `maxContentHeight`, and up to two text buttons. It shows while `shown`; a tap outside or Esc
// asks to dismiss, which the owner may refuse by keeping `shown` set. It holds the keyboard while
// it is up, and gives it back to where it was when it goes.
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

    // Where the keyboard was before the dialog opened.
    property Item focusReturn: null
    // Where the keyboard goes when the dialog opens (its first field); the dialog itself when null.
    property Item initialFocus: null

    signal confirmed()
    signal dismissed()

    // Placed over the whole window, but themed by the screen that holds it: its parent stays that
    // screen, whose palette it inherits.
    anchors.centerIn: Overlay.overlay
    width: Math.min((Overlay.overlay ? Overlay.overlay.width : 400) - 48, 480)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: "#8C000000" }
    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    // A refused dismissal opens it again: the keyboard's earlier place is kept from the first opening.
    onAboutToShow: {
        if (focusReturn === null && Overlay.overlay !== null)
            focusReturn = Overlay.overlay.Window.activeFocusItem
    }
    onOpened: if (initialFocus !== null) initialFocus.forceActiveFocus()
    // The owner decides whether the dialog goes; a refused dismissal opens it again at once.
    onClosed: {
        if (shown) {
            dialog.dismissed()
            if (shown) {
                open()
                return
            }
        }
        if (focusReturn !== null)
            focusReturn.forceActiveFocus()
        focusReturn = null
    }
    // Removed while open (its owner went), it gives the keyboard back all the same.
    Component.onDestruction: {
        if (focusReturn !== null)
            focusReturn.forceActiveFocus()
    }

    background: Rectangle {
        radius: 16
        color: dialog.Theme.palette.panel
        border.width: 1
        border.color: dialog.Theme.palette.line
    }

    // Its rows have ids the dialog reads, so the content is made at once, not deferred.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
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
