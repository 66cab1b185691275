pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Toolbox

// The loaded set's difficulties: a header naming the current one (or asking for one) that folds
// the list, and one row per difficulty with its key count, name and mapper. A tap on a row
// analyses that difficulty and folds the list.
CardSurface {
    id: card

    property var controller
    property var payload
    readonly property bool current: payload.current
    readonly property bool shown: !current || (controller !== null && controller.difficultiesOpen)
    readonly property color osuBlue: Theme.palette.dark ? "#6C9BFF" : "#2F62E0"

    radius: Corner.large
    clip: true
    implicitHeight: header.implicitHeight + list.implicitHeight * grow.value

    MotionValue {
        id: arrow
        target: card.shown ? 180 : 0
        animation: Motion.tween(200, 0, Motion.Standard)
        reduced: card.Theme.reduced
    }
    MotionValue {
        id: grow
        target: card.shown ? 1 : 0
        animation: Motion.tween(240, 0, Motion.Standard)
        reduced: card.Theme.reduced
    }
    MotionValue {
        id: fade
        target: card.shown ? 1 : 0
        animation: Motion.tween(card.shown ? 220 : 150, 0, Motion.Standard)
        reduced: card.Theme.reduced
    }

    Item {
        id: header
        width: card.width
        implicitHeight: headerRow.implicitHeight + 28
        scale: press.scale
        Accessible.role: Accessible.Button
        Accessible.name: card.payload.title

        PressFeedback {
            id: press
            pressed: headerTap.pressed
            reduced: card.Theme.reduced
        }

        RowLayout {
            id: headerRow
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "osu-diffs-title"
                    Layout.fillWidth: true
                    text: card.payload.title
                    textFormat: Text.PlainText
                    color: card.Theme.palette.text
                    font.pixelSize: TypeScale.body
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Note {
                    Layout.fillWidth: true
                    text: card.payload.note
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                }
            }
            SvgIcon {
                visible: card.current
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                name: "filled/expand_more"
                color: card.Theme.palette.muted
                rotation: arrow.value
                Accessible.name: card.shown ? OsuToolboxTexts.collapseDifficulties : OsuToolboxTexts.expandDifficulties
            }
        }

        MouseArea {
            id: headerTap
            anchors.fill: parent
            enabled: card.current
            onClicked: card.controller.difficultiesOpen = !card.controller.difficultiesOpen
        }
    }

    Column {
        id: list
        y: header.height
        width: card.width
        opacity: fade.value
        visible: grow.value > 0

        Repeater {
            model: card.payload.rows

            Column {
                id: entry
                required property var modelData
                width: list.width

                Rectangle {
                    x: entry.modelData.index === 0 ? 0 : 60
                    width: list.width - x
                    height: 1
                    color: Design.withAlpha(card.Theme.palette.line, 0.6)
                }

                Item {
                    objectName: "osu-diff-item:" + entry.modelData.index
                    width: list.width
                    implicitHeight: rowLayout.implicitHeight + 24
                    height: implicitHeight
                    scale: rowPress.scale
                    Accessible.role: Accessible.Button
                    Accessible.name: entry.modelData.description
                    Accessible.selected: entry.modelData.selected
                    Accessible.onPressAction: card.controller.selectDifficulty(entry.modelData.index)

                    PressFeedback {
                        id: rowPress
                        pressed: rowTap.pressed
                        reduced: card.Theme.reduced
                    }

                    RowLayout {
                        id: rowLayout
                        x: 16
                        y: 12
                        width: parent.width - 32
                        spacing: 0

                        Rectangle {
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            radius: 10
                            color: entry.modelData.selected ? card.osuBlue
                                                            : Design.withAlpha(card.Theme.palette.line, 0.5)
                            Text {
                                anchors.centerIn: parent
                                text: entry.modelData.badge
                                textFormat: Text.PlainText
                                color: entry.modelData.selected ? "#FFFFFF" : card.Theme.palette.text
                                font.pixelSize: TypeScale.caption
                                font.weight: Font.Bold
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            spacing: 0
                            Text {
                                Layout.fillWidth: true
                                text: entry.modelData.name
                                textFormat: Text.PlainText
                                color: entry.modelData.selected ? card.Theme.palette.ink : card.Theme.palette.text
                                font.pixelSize: TypeScale.body
                                font.weight: entry.modelData.selected ? Font.DemiBold : Font.Normal
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Note {
                                visible: entry.modelData.mapper !== ""
                                Layout.fillWidth: true
                                text: entry.modelData.mapper
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                wrapMode: Text.NoWrap
                            }
                        }
                        Spinner {
                            visible: entry.modelData.selected && card.payload.busy
                            running: visible
                            Layout.preferredWidth: 18
                            Layout.preferredHeight: 18
                        }
                        SvgIcon {
                            visible: entry.modelData.selected && !card.payload.busy
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            name: "filled/check"
                            color: card.Theme.palette.ink
                            Accessible.ignored: true
                        }
                    }

                    MouseArea {
                        id: rowTap
                        anchors.fill: parent
                        onClicked: card.controller.selectDifficulty(entry.modelData.index)
                    }
                }
            }
        }
    }
}
