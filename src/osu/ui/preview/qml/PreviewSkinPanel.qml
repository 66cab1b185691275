import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Preview

// The skin panel: the imported skin's name or the built-in skins' note, the skin import, the way
// back to the built-in skins, and the cache clearing, which asks first.
Panel {
    id: panel

    required property var controller
    required property var payload

    Heading {
        Layout.fillWidth: true
        text: OsuPreviewTexts.skin
    }

    Note {
        objectName: "preview-skin-note"
        Layout.fillWidth: true
        text: panel.payload.note
    }

    PushButton {
        objectName: "preview-skin-import"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        variant: "outlined"
        enabled: panel.payload.importEnabled
        text: OsuPreviewTexts.importSkin
        onClicked: panel.controller.importSkin()
    }

    Flow {
        Layout.fillWidth: true
        spacing: 6

        PushButton {
            objectName: "preview-skin-reset"
            visible: panel.payload.imported
            text: OsuPreviewTexts.restoreSkin
            onClicked: panel.controller.resetSkin()
        }
        PushButton {
            objectName: "preview-clear"
            enabled: panel.payload.clearEnabled
            text: OsuPreviewTexts.clearCache
            onClicked: dialog.open()
        }
    }

    ModalDialog {
        id: dialog
        objectName: "preview-clear-dialog"
        title: OsuPreviewTexts.clearCacheQuestion

        Note {
            Layout.fillWidth: true
            text: OsuPreviewTexts.clearCacheText
        }

        buttons: [
            PushButton {
                objectName: "preview-clear-dismiss"
                text: OsuPreviewTexts.cancel
                onClicked: dialog.close()
            },
            PushButton {
                objectName: "preview-clear-confirm"
                text: OsuPreviewTexts.clear
                onClicked: {
                    dialog.close()
                    panel.controller.clearCache()
                }
            }
        ]
    }
}
