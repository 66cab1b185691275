pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Share

// The "profile-card" page: the key-mode picker, then the preview, the export actions and the
// editor controls of the card, or the note and fetch button when the key mode has no records.
ListView {
    id: root

    required property DjmaxCardEditor editor

    objectName: "profileCardPage"
    model: editor.items
    spacing: 12
    reuseItems: false

    delegate: ProfileCardRow {
        editor: root.editor
        width: ListView.view.width
    }
}
