pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The song detail's difficulty chips: one per pattern, the chart's own selected, a missing one
// greyed out.
RowLayout {
    id: root

    required property LibraryState state
    // [{code, enabled, selected}]
    required property var chips

    spacing: 4

    Repeater {
        model: root.chips
        T.Button {
            id: chip
            required property var modelData
            objectName: "detail-chip:" + modelData.code
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: modelData.enabled
            checked: modelData.selected
            padding: 0
            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding)
            onClicked: root.state.selectPattern(modelData.code)
            DifficultyLook {
                id: look
                pattern: chip.modelData.code
                dark: root.Theme.palette.dark
            }
            background: Rectangle {
                radius: 4
                color: !chip.enabled ? Design.withAlpha(root.Theme.palette.panel, 0.5)
                    : chip.modelData.selected ? look.bright : root.Theme.palette.panel
                Behavior on color {
                    enabled: !root.Theme.reduced
                    ColorAnimation { duration: 200 }
                }
            }
            contentItem: Text {
                text: chip.modelData.code
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 12
                color: !chip.enabled ? Design.withAlpha(root.Theme.palette.muted, 0.45)
                    : chip.modelData.selected ? "#10233F" : (root.Theme.palette.dark ? look.bright : look.tone)
            }
        }
    }
}
