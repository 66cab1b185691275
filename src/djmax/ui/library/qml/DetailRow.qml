
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// One item of the song detail page, drawn by its kind.
Item {
    id: row

    required property LibraryState state
    required property SongDetailController controller
    required property string kind
    required property var payload

    height: content.item ? (content.item as Item).implicitHeight : 0

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "missing" ? missing
            : row.kind === "header" ? header
            : row.kind === "mode" ? mode
            : row.kind === "chips" ? chips
            : row.kind === "empty" ? empty
            : row.kind === "facts" ? facts
            : row.kind === "score" ? score
            : row.kind === "video" ? video
            : row.kind === "aliasPanel" ? aliasPanel
            : row.kind === "radar" ? radar
            : row.kind === "curve" ? curve
            : changes
    }

    Component {
        id: backButton
        IconButton {
            objectName: "detail-back"
            Accessible.name: LibraryTexts.back
            onClicked: row.state.back()
            SvgIcon {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "filled/arrow_back"
                color: row.Theme.palette.text
                transform: Scale { origin.x: 12; xScale: row.LayoutMirroring.enabled ? -1 : 1 }
            }
        }
    }
    Component {
        id: missing
        ColumnLayout {
            Loader { sourceComponent: backButton }
            Empty { objectName: "detail-missing"; Layout.fillWidth: true; text: row.payload.text }
        }
    }
    Component {
        id: header
        Item {
            implicitHeight: column.implicitHeight
            ModeBanner {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -38
                mode: row.payload.mode
                Accessible.ignored: true
            }
            ColumnLayout {
                id: column
                width: parent.width
                RowLayout {
                    Layout.fillWidth: true
                    Loader { sourceComponent: backButton }
                    Item { Layout.fillWidth: true }
                    IconButton {
                        id: heart
                        objectName: "detail-favorite"
                        Accessible.name: LibraryTexts.favouriteSong
                        Accessible.checked: row.payload.favorite
                        onClicked: {
                            if (!row.payload.favorite && !row.Theme.reduced)
                                pop.restart()
                            row.controller.toggleFavorite()
                        }
                        SvgIcon {
                            id: heartIcon
                            objectName: row.payload.favorite ? "detail-heart-filled" : "detail-heart-outline"
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            name: row.payload.favorite ? "filled/favorite" : "filled/favorite_border"
                            color: row.Theme.palette.ink
                        }
                        SequentialAnimation {
                            id: pop
                            PropertyAction { target: heartIcon; property: "scale"; value: 0.7 }
                            SpringAnimation { target: heartIcon; property: "scale"; to: 1; spring: 24.5; damping: 0.35 }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14
                    Jacket {
                        objectName: "detail-jacket"
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 96
                        radius: 4
                        song: row.payload.song
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Heading {
                            objectName: "detail-title"
                            Layout.fillWidth: true
                            text: row.payload.title
                            wrapMode: Text.Wrap
                        }
                        Note { text: row.payload.composer }
                        Item {
                            objectName: "detail-pack"
                            Layout.fillWidth: true
                            implicitHeight: Math.max(48, packBadge.implicitHeight)
                            Accessible.role: Accessible.Button
                            Accessible.name: LibraryTexts.showPackInLibrary
                            Accessible.onPressAction: row.state.openPack(row.payload.packCode)
                            TapHandler { onTapped: row.state.openPack(row.payload.packCode) }
                            PackBadge {
                                id: packBadge
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, parent.width)
                                code: row.payload.packCode
                                name: row.payload.packName
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: mode
        ModePicker {
            selected: row.payload.mode
            onSelect: picked => row.state.mode = picked
        }
    }
    Component {
        id: chips
        RowLayout {
            spacing: 4
            Repeater {
                model: row.payload.chips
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
                    onClicked: row.state.selectPattern(modelData.code)
                    DifficultyLook {
                        id: look
                        pattern: chip.modelData.code
                        dark: row.Theme.palette.dark
                    }
                    background: Rectangle {
                        radius: 4
                        color: !chip.enabled ? Design.withAlpha(row.Theme.palette.panel, 0.5)
                            : chip.modelData.selected ? look.bright : row.Theme.palette.panel
                        Behavior on color {
                            enabled: !row.Theme.reduced
                            ColorAnimation { duration: 200 }
                        }
                    }
                    contentItem: Text {
                        text: chip.modelData.code
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 12
                        color: !chip.enabled ? Design.withAlpha(row.Theme.palette.muted, 0.45)
                            : chip.modelData.selected ? "#10233F" : (row.Theme.palette.dark ? look.bright : look.tone)
                    }
                }
            }
        }
    }
    Component {
        id: empty
        Empty { objectName: "detail-no-charts"; text: row.payload.text }
    }
    Component {
        id: facts
        Panel {
            Note { objectName: "detail-facts-heading"; text: row.payload.heading }
            Stars { code: row.payload.pattern; level: row.payload.level; floor: row.payload.floorName === undefined ? null : row.payload.floorName }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                StatTile { objectName: "fact:bpm"; Layout.fillWidth: true; Layout.preferredWidth: 1; label: "BPM"; value: row.payload.bpm }
                StatTile { objectName: "fact:notes"; Layout.fillWidth: true; Layout.preferredWidth: 1; label: LibraryTexts.notes; value: row.payload.notes }
                StatTile { objectName: "fact:duration"; Layout.fillWidth: true; Layout.preferredWidth: 1; label: LibraryTexts.duration; value: row.payload.duration }
            }
            Note { visible: text.length > 0; text: row.payload.source }
        }
    }
    Component {
        id: score
        Panel {
            objectName: "detail-score"
            Note { text: LibraryTexts.playerScores }
            RowLayout {
                visible: row.payload.hasRecord
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    ScoreCountUp {
                        rate: row.payload.rate
                        countKey: row.payload.countKey
                        finalText: row.payload.rateText
                    }
                    Note { objectName: "detail-power"; text: row.payload.power }
                }
                AchievementBadge {
                    visible: row.payload.badge.length > 0
                    perfect: row.payload.badge === "pp"
                }
            }
            Note { objectName: "detail-score-footer"; visible: row.payload.hasRecord; text: row.payload.footer }
            Note { objectName: "detail-score-note"; visible: !row.payload.hasRecord; text: row.payload.note }
        }
    }
    Component {
        id: video
        PlatformButtons {
            onSearch: platform => row.controller.searchVideo(platform)
        }
    }
    // The account host's panel, made for this song.
    Component {
        id: aliasPanel
        Loader {
            sourceComponent: row.Theme.communityUi !== null ? row.Theme.communityUi.aliasPanel : null
            onLoaded: {
                item.songId = Qt.binding(() => row.payload.title)
                item.songName = Qt.binding(() => row.payload.name)
            }
        }
    }
    Component {
        id: radar
        ChartRadar {
            radarData: row.payload.radar
            song: row.payload.song
            button: row.payload.mode
            pattern: row.payload.pattern
        }
    }
    Component {
        id: curve
        Panel {
            Heading { text: LibraryTexts.scoreCurve }
            Curve { Layout.fillWidth: true; points: row.payload.points; unit: "%" }
        }
    }
    Component {
        id: changes
        Panel {
            objectName: "detail-changes"
            Heading { text: LibraryTexts.dataChanges }
            ChangeTimeline { Layout.fillWidth: true; rows: row.payload.rows }
        }
    }
}
