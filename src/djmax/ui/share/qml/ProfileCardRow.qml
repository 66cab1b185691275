import QtQuick
import Scorvane.Cards
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Share

// One item of the card page, drawn by its kind.
Item {
    id: row

    required property DjmaxCardEditor editor
    required property string kind
    required property var payload

    implicitHeight: content.item ? (content.item as Item).implicitHeight : 0
    height: implicitHeight

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "fetch-error" ? fetchError
            : row.kind === "mode" ? modePicker
            : row.kind === "preview" ? preview
            : row.kind === "actions" ? actions
            : row.kind === "controls" ? controls
            : empty
    }

    // Not bound to this file: a Loader on Qt 6.4 cannot create a bound component.
    // qmllint disable unqualified
    Component {
        id: fetchError
        Note {
            objectName: "profileFetchError"
            text: row.payload
        }
    }
    Component {
        id: modePicker
        ModePicker {
            width: row.width
            selected: row.editor.main
            onSelect: mode => row.editor.selectMain(mode)
        }
    }
    Component {
        id: preview
        ProfileCardPreview {
            session: row.editor.session
            aspect: row.editor.previewAspect
            hasPreview: row.editor.hasPreview
            title: ShareTexts.cardTitle
        }
    }
    Component {
        id: actions
        ProfileCardActions {
            session: row.editor.session
            exportEnabled: row.editor.exportEnabled
            sizeLine: row.editor.sizeLine
        }
    }
    Component {
        id: controls
        Panel {
            DjmaxCardControls {
                editor: row.editor
            }
        }
    }
    Component {
        id: empty
        ProfileCardEmpty {
            editor: row.editor
        }
    }
    // qmllint enable unqualified
}
