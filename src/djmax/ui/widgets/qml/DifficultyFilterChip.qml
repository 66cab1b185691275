import Scorvane.Design
import Scorvane.Djmax.Widgets

// A filter chip of one difficulty in its colour: the deeper colour outlines it on a light
// palette, the bright one fills it when selected.
FilterChip {
    id: root

    property string pattern

    text: pattern
    bright: look.bright
    tone: look.tone

    DifficultyLook {
        id: look
        pattern: root.pattern
        dark: root.Theme.palette.dark
    }
}
