import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Card

// The result card's first section: the beatmap's names, the star or 6K level capsule with the map
// facts under it, the verdict with the level meter, the chips and the notices, over a glow in the
// capsule's colour. It fades and rises in once per card key and dims while a new result comes.
Item {
    id: hero

    property var payload
    readonly property var look: CardStyle.theme(Theme.palette)

    implicitHeight: content.implicitHeight + 32
    opacity: entrance.progress * busy.value
    transform: Translate { y: (1 - entrance.progress) * 16 }

    CardEntrance {
        id: entrance
        key: hero.payload.motionKey
        delay: 0
        reduced: hero.Theme.reduced
    }
    MotionValue {
        id: busy
        target: hero.payload.busy ? 0.55 : 1
        animation: Motion.tween(200, 0, Motion.Standard)
        reduced: hero.Theme.reduced
    }
    MotionColor {
        id: glow
        target: hero.payload.hasGlow ? hero.payload.glow : hero.Theme.palette.accent
        animation: Motion.tween(600, 0, Motion.Standard)
        reduced: hero.Theme.reduced
    }

    HeroBackdrop {
        objectName: "osu-card"
        anchors.fill: parent
        fill: hero.Theme.palette.panel
        glow: glow.value
        glowAlpha: hero.look.glowAlpha
        border: hero.look.heroBorder
        radius: Corner.large
    }

    ColumnLayout {
        id: content
        x: 16
        y: 16
        width: hero.width - 32
        spacing: 14

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Text {
                objectName: "osu-headline"
                Layout.fillWidth: true
                text: hero.payload.headline
                textFormat: Text.PlainText
                color: hero.Theme.palette.text
                font.pixelSize: 15
                font.weight: Font.DemiBold
                lineHeightMode: Text.FixedHeight
                lineHeight: 20
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            Text {
                objectName: "osu-version"
                Layout.fillWidth: true
                text: hero.payload.versionLine
                textFormat: Text.PlainText
                color: hero.look.osuBlue
                font.pixelSize: 13
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 10

                Loader {
                    active: hero.payload.hasValue
                    visible: active
                    // qmllint disable unqualified
                    // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
                    sourceComponent: StarCapsule {
                        motionKey: hero.payload.starKey
                        value: hero.payload.value
                        sixK: hero.payload.sixK
                        label: hero.payload.label
                        description: hero.payload.description
                    }
                    // qmllint enable unqualified
                }
                Text {
                    objectName: "osu-star-none"
                    visible: !hero.payload.hasValue
                    text: "—"
                    textFormat: Text.PlainText
                    color: hero.Theme.palette.text
                    font.pixelSize: 36
                    font.weight: Font.Bold
                }
                Column {
                    objectName: "osu-stats"
                    leftPadding: 2
                    spacing: 1

                    Repeater {
                        model: hero.payload.stats
                        StatLine {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }
            }

            DifficultyBlock {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                payload: hero.payload
            }
        }

        TagChips {
            objectName: "osu-tags"
            visible: model.length > 0
            Layout.fillWidth: true
            model: hero.payload.chips
        }

        NoticeLines {
            visible: lines.length > 0
            Layout.fillWidth: true
            lines: hero.payload.notices
        }
    }
}
