import Scorvane.Design

// A filter chip of one difficulty in its colour: the deeper colour outlines it on a light
// palette, the bright one fills it when selected.
FilterChip {
    property string pattern

    text: pattern
    bright: Design.difficultyColor(pattern, true)
    tone: Design.difficultyColor(pattern, Theme.palette.dark)
}
