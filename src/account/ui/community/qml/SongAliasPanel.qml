import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Community

// The song-alias card of a song's detail page: its approved aliases, the dictionary's refresh,
// and the request section with the form (or what stands in its place) and the owner's requests.
Panel {
    id: root

    /// The rooms' community services.
    property CommunityPanels panels
    property int songId
    property string songName
    readonly property SongAliasPanelController controller: panel

    objectName: "song-alias-panel"

    SongAliasPanelController {
        id: panel
        panels: root.panels
        songId: root.songId
        songName: root.songName
    }

    Heading {
        Layout.fillWidth: true
        text: CommunityTexts.songAliases
    }

    Text {
        objectName: "song-alias-names"
        Layout.fillWidth: true
        text: panel.aliases
        textFormat: Text.PlainText
        color: root.Theme.palette.text
        font.pixelSize: TypeScale.body
        wrapMode: Text.Wrap
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        PushButton {
            objectName: "song-alias-toggle"
            text: panel.toggleLabel
            onClicked: panel.toggle()
        }
        PushButton {
            objectName: "song-alias-refresh"
            text: panel.refreshLabel
            enabled: panel.refreshEnabled
            onClicked: panel.refreshDictionary()
        }
    }

    Note {
        objectName: "song-alias-dictionary-error"
        visible: panel.dictionaryError.length > 0
        text: panel.dictionaryError
    }

    SongAliasSection {
        id: section
        Layout.fillWidth: true
        controller: panel
    }

    ModalDialog {
        id: dialog
        objectName: "song-alias-confirm"
        title: CommunityTexts.submitTitle
        onDismissed: panel.dismiss()

        Note {
            objectName: "song-alias-confirm-text"
            Layout.fillWidth: true
            text: panel.confirmText
            color: root.Theme.palette.text
            font.pixelSize: TypeScale.body
        }

        buttons: [
            PushButton {
                objectName: "song-alias-confirm-dismiss"
                text: CommunityTexts.cancel
                onClicked: panel.dismiss()
            },
            PushButton {
                objectName: "song-alias-confirm-submit"
                text: CommunityTexts.confirmSubmit
                onClicked: panel.confirm()
            }
        ]
    }

    Connections {
        target: panel
        function onChanged() {
            if (panel.confirming && !dialog.opened)
                dialog.open()
            else if (!panel.confirming && dialog.opened)
                dialog.close()
        }
    }
}
