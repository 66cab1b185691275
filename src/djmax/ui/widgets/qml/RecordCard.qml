import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets

// One record in a list: the jacket fading into the card on the left, then the title, the
// rate, the DJ POWER, the difficulty tile with an optional note, and the level stars. An
// optional rank sits in the top-right corner. Content narrower than 160 dp moves the DJ POWER
// into the difficulty row. The whole card is one tap target.
Item {
    id: root

    // A djmax::Song, or null when the catalog has none.
    property var song: null
    // A djmax::Record.
    property var record
    // A number, or null for no badge.
    property var rank: null
    // A one-line text, or null.
    property var note: null
    readonly property bool ranked: rank !== null && rank !== undefined
    readonly property bool noted: note !== null && note !== undefined

    signal clicked()

    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true
    implicitHeight: Math.max(124, column.implicitHeight + 28)
    scale: press.scale

    RecordCardModel {
        id: model
        song: root.song
        record: root.record
        resources: root.Theme.resources
        titleLanguage: root.Theme.titleLanguage
        // The card's width less its paddings, known before its layouts run.
        contentWidth: root.width - 148
    }
    PressFeedback {
        id: press
        pressed: area.pressed
        reduced: root.Theme.reduced
    }

    CardSurface {
        anchors.fill: parent
    }

    FadingJacket {
        anchors.fill: parent
        song: root.song
    }

    ColumnLayout {
        id: column
        x: 136
        y: 14
        width: parent.width - 136 - 12
        spacing: 5

        ColumnLayout {
            id: content
            Layout.fillWidth: true
            spacing: 5

            Text {
                objectName: "recordTitle"
                Layout.fillWidth: true
                rightPadding: root.ranked ? 30 : 0
                text: model.title
                textFormat: Text.PlainText
                color: Theme.palette.text
                font.pixelSize: 14
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            // The rate is never cut; on a wide card the DJ POWER takes the row's end and wraps only in
            // what the rate leaves. The rows are laid out by their layouts alone: a width bound to a
            // wrapping text's own size loops, and a loop leaves the text wrapped at a stale width.
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    id: rate
                    objectName: "recordRate"
                    Layout.minimumWidth: implicitWidth
                    text: model.rateText
                    color: Theme.palette.text
                    font.pixelSize: 23
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "recordPowerWide"
                    visible: !model.compact
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: model.djPowerText
                    color: Theme.palette.muted
                    font.pixelSize: TypeScale.label
                    wrapMode: Text.Wrap
                }
            }

            RowLayout {
                id: difficultyRow
                Layout.fillWidth: true
                spacing: 6

                DifficultyLabel {
                    id: difficulty
                    Layout.minimumWidth: implicitWidth
                    pattern: model.pattern
                    level: model.level
                    tile: true
                }
                // The note and the compact DJ POWER share the rest of the row, at its end.
                Text {
                    objectName: "recordNote"
                    visible: root.noted
                    Layout.fillWidth: true
                    Layout.leftMargin: 6
                    horizontalAlignment: Text.AlignRight
                    text: root.noted ? root.note : ""
                    textFormat: Text.PlainText
                    color: Theme.palette.muted
                    font.pixelSize: TypeScale.label
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Item {
                    visible: !root.noted
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "recordPowerCompact"
                    visible: model.compact
                    Layout.leftMargin: root.noted ? 0 : 6
                    text: model.djPowerText
                    color: Theme.palette.muted
                    font.pixelSize: TypeScale.label
                    maximumLineCount: 1
                    clip: true
                }
            }
        }

        StarStrip {
            code: model.pattern
            level: model.level
        }
    }

    Text {
        objectName: "recordRank"
        visible: root.ranked
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        width: 28
        height: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.ranked ? root.rank : ""
        color: Theme.palette.text
        font.pixelSize: 12

        Rectangle {
            z: -1
            anchors.fill: parent
            radius: Corner.card
            color: Design.withAlpha(Theme.palette.line, 0.6)
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
