import QtQuick
import Scorvane.Cards
import Scorvane.Design
import Scorvane.Share

// The card page without records for the key mode: the note, and the button that fetches them.
Panel {
    id: empty

    required property DjmaxCardEditor editor

    objectName: "profileCardEmpty"
    Note {
        text: ShareTexts.noScoresForMode
    }
    CardButton {
        objectName: "profileCardFetch"
        text: empty.editor.fetching ? ShareTexts.fetchingScores : ShareTexts.fetchModeScores
        enabled: !empty.editor.fetching
        onClicked: empty.editor.fetch()
    }
}
