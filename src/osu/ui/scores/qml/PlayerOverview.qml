import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Common
import Scorvane.Osu.Presentation

// The player at the top of the scores tab: avatar, name, source, mode and region, a refresh
// button whose icon turns once every 900 ms while a refresh (not a next page) runs, the PP figure
// counting up once per player, source and mode, the ranks (the global one in its tier's colours),
// accuracy and play count. `overview` is what the list builder gives.
Panel {
    id: root

    property var overview: ({})
    property ArtworkService service: null

    signal refresh()

    // The figure's colour: the accent, made readable on the panel where it is too pale to read
    // there (silver's on the light theme above all).
    readonly property color figureColor: Design.ensureContrast(Theme.palette.accent, Theme.palette.panel,
        Theme.palette.dark)
    // The ranks' tiles: the accent's wash over the panel, as one colour the rank is read against.
    readonly property color tileColor: Qt.tint(Theme.palette.panel,
        Design.withAlpha(Theme.palette.accent, Theme.palette.dark ? 0.08 : 0.12))

    InfiniteMotion {
        id: spin
        from: 0
        to: 360
        animation: Motion.tween(900, 0, Motion.Linear)
        running: root.overview.spinning ?? false
        reduced: root.Theme.reduced
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 14

        OfficialImage {
            objectName: "osu-player-avatar"
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            radius: Corner.large
            service: root.service
            address: root.overview.avatar ?? ""
            description: root.overview.avatarDescription ?? ""
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Text {
                objectName: "osu-player-name"
                Layout.fillWidth: true
                text: root.overview.name ?? ""
                textFormat: Text.PlainText
                color: Theme.palette.ink
                font.pixelSize: 20
                font.weight: Font.Bold
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                ModeIcon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    ruleset: root.overview.mode ?? 0
                }
                Note {
                    objectName: "osu-player-subtitle"
                    text: root.overview.subtitle ?? ""
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }

        IconButton {
            id: refreshButton
            objectName: "osu-player-refresh"
            Layout.alignment: Qt.AlignVCenter
            enabled: root.overview.refreshEnabled ?? false
            Accessible.name: root.overview.refreshDescription ?? ""
            onClicked: root.refresh()

            SvgIcon {
                objectName: "osu-player-refresh-icon"
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "outlined/refresh"
                color: Theme.palette.ink
                rotation: spin.value
            }
        }
    }

    RowLayout {
        spacing: 6

        Loader {
            id: figure
            objectName: "osu-player-pp-figure"
            Layout.alignment: Qt.AlignBottom
            // A count-up exists only while it may count, so an instant figure adds no key to the set.
            sourceComponent: root.overview.ppInstant ?? true ? instantFigure : countedFigure
        }

        Text {
            objectName: "osu-player-pp-unit"
            Layout.alignment: Qt.AlignBottom
            Layout.bottomMargin: 6
            text: root.overview.ppUnit ?? ""
            textFormat: Text.PlainText
            color: root.figureColor
            font.pixelSize: 16
            font.weight: Font.Bold
        }
    }

    // A Loader on Qt 6.4 cannot create a bound component, so the figures read the panel's ids unbound.
    // qmllint disable unqualified
    Component {
        id: instantFigure
        PlayerPpFigure {
            text: root.overview.ppText ?? ""
            color: root.figureColor
        }
    }

    Component {
        id: countedFigure
        PlayerPpCount {
            key: root.overview.ppKey ?? ""
            target: root.overview.pp ?? 0
            reduced: root.Theme.reduced
            color: root.figureColor
        }
    }
    // qmllint enable unqualified

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Item {
            objectName: "osu-player-rank"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            implicitHeight: rankColumn.implicitHeight + 20
            Accessible.role: Accessible.StaticText
            Accessible.name: (root.overview.rankLabel ?? "") + " " + (root.overview.rankText ?? "")

            Rectangle {
                anchors.fill: parent
                radius: Corner.tile
                color: root.tileColor
            }

            ColumnLayout {
                id: rankColumn
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: root.overview.rankLabel ?? ""
                    textFormat: Text.PlainText
                    color: Theme.palette.muted
                    font.pixelSize: TypeScale.caption
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                GradientText {
                    objectName: "osu-player-rank-value"
                    Layout.fillWidth: true
                    text: root.overview.rankText ?? ""
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    // A tier's colours are made for the dark theme: on the light one they darken
                    // just enough to read on the tile.
                    topColor: Design.ensureContrast(root.overview.rankTiered ? root.overview.rankTop : Theme.palette.ink,
                        root.tileColor, Theme.palette.dark)
                    bottomColor: Design.ensureContrast(root.overview.rankTiered ? root.overview.rankBottom
                                                                                : Theme.palette.ink,
                        root.tileColor, Theme.palette.dark)
                }
            }
        }

        StatTile {
            objectName: "osu-player-country-rank"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: root.overview.countryRankLabel ?? ""
            value: root.overview.countryRankText ?? ""
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        StatTile {
            objectName: "osu-player-accuracy"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: root.overview.accuracyLabel ?? ""
            value: root.overview.accuracyText ?? ""
        }
        StatTile {
            objectName: "osu-player-plays"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: root.overview.playsLabel ?? ""
            value: root.overview.playsText ?? ""
        }
    }
}
