import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Scorvane.Design

// A modal dialog in the theme of the subtree that declares it: a card in the middle of the window
// over a scrim, with `title`, the children in a column that scrolls when taller than the window
// allows, and the `buttons` in a row at the end. It opens and closes only through open() and
// close() (closeNow() skips the exit motion); unless `dismissible` is false, Esc, Alt+Left, the
// mouse's back button and a press on the scrim close it as the user's dismissal. While open it
// holds the keyboard focus, and gives it back to the item that had it once it has gone.
Item {
    id: root

    property string title
    default property alias content: column.data
    property alias buttons: buttonRow.data
    property real maximumWidth: 480
    property bool dismissible: true
    // The buttons' row takes the card's whole width (a row that lays its buttons out itself).
    property bool buttonsFill: false
    readonly property bool opened: controller.opened
    readonly property bool present: controller.present
    // The surface on screen while open, for tests that read it.
    readonly property Item surface: card
    readonly property Flickable flickable: scroller

    signal dismissed()
    signal closed()

    function open() {
        controller.open(popup.parent ? popup.parent.Window.activeFocusItem : null)
    }
    function close() {
        controller.close()
    }
    function closeNow() {
        controller.closeNow()
    }
    function dismiss() {
        if (root.dismissible)
            controller.dismiss()
    }

    visible: false

    SheetController {
        id: controller
        contentHeight: layout.implicitHeight + 24 + 16
        availableHeight: popup.height
        onDismissed: root.dismissed()
        onPresentChanged: {
            if (present) {
                popup.open()
            } else {
                popup.close()
            }
        }
    }

    MotionValue {
        id: progress
        target: controller.opened ? 1 : 0
        animation: controller.opened ? Motion.tween(MotionTokens.enterMs, 0, Motion.Decelerate)
                                     : Motion.tween(MotionTokens.exitMs, 0, Motion.Accelerate)
        reduced: root.Theme.reduced
        onValueChanged: controller.progressed(value)
    }

    // Back reaches an open dialog through the window's back input as well, for when its card does
    // not hold the keyboard.
    BackHandler {
        enabled: controller.opened
        onBack: root.dismiss()
    }

    T.Popup {
        id: popup
        parent: T.Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.NoAutoClose
        onClosed: {
            controller.hidden()
            root.closed()
        }

        background: null

        // Replaces the style's item, so there is nothing to defer.
        contentItem: FocusScope { // qmllint disable deferred-property-id
            focus: true
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Escape || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
                    event.accepted = true
                    root.dismiss()
                }
            }

            Rectangle {
                anchors.fill: parent
                color: "black"
                opacity: 0.4 * progress.value

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.BackButton
                    onClicked: root.dismiss()
                }
            }

            Rectangle {
                id: card
                objectName: "dialog-card"
                width: Math.min(parent.width - 48, root.maximumWidth)
                height: controller.height
                anchors.centerIn: parent
                radius: Corner.large
                color: root.Theme.palette.panel
                border.width: root.Theme.palette.dark ? 1 : 0
                border.color: root.Theme.palette.line
                opacity: progress.value
                scale: 0.92 + 0.08 * progress.value

                // Presses on the card stay on it.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.BackButton
                    onClicked: mouse => {
                        if (mouse.button === Qt.BackButton)
                            root.dismiss()
                    }
                }

                ColumnLayout {
                    id: layout
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    anchors.topMargin: 24
                    anchors.bottomMargin: 16
                    spacing: 16

                    Heading {
                        objectName: "dialog-title"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: root.title
                        wrapMode: Text.Wrap
                    }

                    Flickable {
                        id: scroller
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: column.implicitHeight
                        clip: true
                        contentWidth: width
                        contentHeight: column.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        interactive: contentHeight > height

                        ColumnLayout {
                            id: column
                            width: scroller.width
                            spacing: 12
                        }

                        Item {
                            parent: scroller
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            anchors.right: parent.right
                            anchors.rightMargin: -16
                            width: 3

                            ScrollMark {
                                flickable: scroller
                            }
                        }
                    }

                    RowLayout {
                        id: buttonRow
                        Layout.alignment: Qt.AlignRight
                        Layout.fillWidth: root.buttonsFill
                        Layout.leftMargin: root.buttonsFill ? -8 : 0
                        Layout.rightMargin: -8
                        spacing: 8
                    }
                }
            }
        }
    }
}
