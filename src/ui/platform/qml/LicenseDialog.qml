import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// One licence text in a modal dialog over the window. Back (Escape, Alt+Left, the mouse's back
// button), a press outside and the close button all report dismissed; the owner then removes the dialog.
T.Popup {
    id: root

    required property LicenseDialogController controller

    signal dismissed()

    parent: T.Overlay.overlay
    modal: true
    visible: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 0
    background: null
    width: parent ? Math.min(600, parent.width) : 0
    height: parent ? parent.height * 0.88 : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    onClosed: dismissed()

    T.Overlay.modal: Rectangle {
        color: Design.withAlpha("black", 0.4)
    }

    Item {
        anchors.fill: parent

        Shortcut {
            sequence: "Alt+Left"
            onActivated: root.dismissed()
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.BackButton
            onClicked: root.dismissed()
        }

        CardSurface {
            objectName: "licenseCard"
            anchors.fill: parent
            anchors.margins: 16
            radius: 16

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12

                Heading {
                    objectName: "licenseTitle"
                    text: root.controller.title
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }

                Flickable {
                    id: scroll
                    objectName: "license-scroll"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentWidth: width
                    contentHeight: body.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds

                    Item {
                        parent: scroll
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.right: parent.right
                        width: 3

                        ScrollMark {
                            flickable: scroll
                        }
                    }

                    TextEdit {
                        id: body
                        objectName: "license-text"
                        width: scroll.width
                        readOnly: true
                        selectByMouse: true
                        persistentSelection: true
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        text: root.controller.text
                        color: root.Theme.palette.text
                        selectionColor: Design.withAlpha(root.Theme.palette.ink, 0.3)
                        selectedTextColor: root.Theme.palette.text
                        // The texts' tables line up in columns of characters.
                        font.family: TypeScale.monospace
                        font.pixelSize: 12
                        onTextChanged: root.controller.setLineHeight(textDocument, 18)
                        Component.onCompleted: root.controller.setLineHeight(textDocument, 18)
                    }
                }

                TextButton {
                    objectName: "licenseClose"
                    text: PlatformTexts.close
                    horizontalAlignment: Text.AlignHCenter
                    Layout.alignment: Qt.AlignRight
                    onClicked: root.dismissed()
                }
            }
        }
    }
}
