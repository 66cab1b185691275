import QtQuick
import Scorvane.Design
import Scorvane.Osu.Common
import Scorvane.Osu.Presentation

// A mod's picture by its acronym, tinted (by default in its mod group's colour); an acronym
// without a picture draws nothing and leaves the space to its caller, which writes the acronym
// beside it.
SvgIcon {
    property string acronym
    property color tint: ScorePresentation.modColor(acronym)

    source: OsuPictures.modIcon(acronym)
    color: tint
    Accessible.role: Accessible.Graphic
    Accessible.name: source !== "" ? acronym : ""
    Accessible.ignored: source === ""
}
