pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// The app's own file chooser, in the theme of the page it opens over: the places, the folder with
// its up button, its folders and files, the file name of a save, a note (how many are picked, a name that
// would replace a file), and cancel with open or save. Back, Esc and a tap beside it cancel.
ModalDialog {
    id: root

    required property FileChooserController controller
    readonly property ListView list: entries

    objectName: "file-chooser"
    title: controller.title
    maximumWidth: 640
    onDismissed: controller.cancel()

    // Up and Down move the keyboard between rows, the list following it.
    function focusRow(index) {
        if (index < 0 || index >= entries.count) {
            return
        }
        entries.positionViewAtIndex(index, ListView.Contain)
        const loader = entries.itemAtIndex(index) as Loader
        if (loader !== null && loader.item !== null) {
            loader.item.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: root.controller.places
            FilterChip {
                required property var modelData
                objectName: "file-chooser-place:" + modelData.label
                text: modelData.label
                selected: root.controller.folder === modelData.path
                bright: root.Theme.palette.accent
                tone: root.Theme.palette.ink
                onClicked: root.controller.openFolder(modelData.path)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        IconButton {
            objectName: "file-chooser-up"
            iconName: "filled/arrow_upward"
            enabled: root.controller.canGoUp
            Accessible.name: root.controller.upLabel
            onClicked: root.controller.goUp()
        }
        Text {
            objectName: "file-chooser-folder"
            Layout.fillWidth: true
            text: root.controller.folderText
            textFormat: Text.PlainText
            elide: Text.ElideLeft
            color: root.Theme.palette.muted
            font.pixelSize: TypeScale.caption
        }
    }

    ListView {
        id: entries
        objectName: "file-chooser-list"
        Layout.fillWidth: true
        // The window's height less the dialog's other rows (a save's name field among them),
        // between a row and a half and 360 dp, so that a low window still shows the name and the
        // buttons.
        Layout.preferredHeight: Math.max(66, Math.min(360,
            (root.Window.height || 600) - (root.controller.forSaving ? 400 : 330)))
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.items

        delegate: FileChooserEntry {
            width: entries.width
            multiple: root.controller.multiple
            onActivated: key => root.controller.activate(key)
            onPicked: key => root.controller.choose(key)
            onStepped: to => root.focusRow(to)
        }
    }

    // The name field's label stays above it while it holds the suggested name.
    Text {
        Layout.fillWidth: true
        visible: root.controller.forSaving
        text: root.controller.fileNameLabel
        textFormat: Text.PlainText
        color: root.Theme.palette.muted
        font.pixelSize: TypeScale.caption
    }

    InputField {
        id: name
        objectName: "file-chooser-name"
        Layout.fillWidth: true
        visible: root.controller.forSaving
        placeholderText: root.controller.fileNameLabel
        Accessible.name: root.controller.fileNameLabel
        text: root.controller.fileName
        onTextEdited: root.controller.fileName = text
        onAccepted: root.controller.accept()
    }

    Note {
        id: note
        objectName: "file-chooser-note"
        visible: text.length > 0
        text: root.controller.note
    }
    // A low window scrolls the dialog to the note, the question before a file is replaced, once
    // the dialog has made room for it.
    Connections {
        target: root.flickable
        function onContentHeightChanged() {
            if (note.visible)
                root.flickable.contentY = Math.max(0, root.flickable.contentHeight - root.flickable.height)
        }
    }

    buttons: [
        PushButton {
            objectName: "file-chooser-cancel"
            text: root.controller.cancelLabel
            onClicked: root.controller.cancel()
        },
        PushButton {
            objectName: "file-chooser-accept"
            variant: "filled"
            text: root.controller.acceptLabel
            enabled: root.controller.canAccept
            onClicked: root.controller.accept()
        }
    ]
}
