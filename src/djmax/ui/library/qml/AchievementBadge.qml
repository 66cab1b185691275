import QtQuick
import Scorvane.Design
import Scorvane.Library

// The PERFECT PLAY or MAX COMBO emblem beside a score, 88 dp square; on a light palette a dark
// rim keeps it readable.
AchievementEmblem {
    id: root

    objectName: "detail-achievement:" + (perfect ? "pp" : "mc")
    implicitWidth: 88
    implicitHeight: 88
    rim: !root.Theme.palette.dark
    Accessible.role: Accessible.Graphic
    Accessible.name: perfect ? LibraryTexts.perfectPlay : LibraryTexts.maxCombo
}
