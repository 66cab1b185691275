import QtQuick
import Scorvane.Design
import Scorvane.Account.Fortune

// The card of one game's fortune: the seal until the fortune is revealed, then the revealed face,
// with the store's failure text under either. The dialog makes one per host, game and day, and gives
// it its width. The face is built of positioners with widths of their own: its sections change size
// as it is made (texts arrive, the face may show at once), which a layout made while its dialog
// opens does not always follow.
Column {
    id: root

    property FortuneHost host: null
    property string game
    property string ruleset: "osu"
    property FortuneLink link: null
    property Component keyArt: null
    property fortunePalette colors
    readonly property FortuneFaceController controller: face
    // What the revealed face's sections may use: the card's width inside its 20 dp padding. The
    // layouts' own widths follow their content, so the choice between row and column reads this.
    readonly property real innerWidth: width - 40

    signal openSong(fortuneSong song, string date)

    objectName: "fortune-face"
    spacing: 0

    FortuneFaceController {
        id: face
        host: root.host
        game: root.game
        ruleset: root.ruleset
        link: root.link
        reduced: root.Theme.reduced
        onOpenSong: (song, date) => root.openSong(song, date)
    }

    FortuneSeal {
        width: root.width
        visible: !face.faceShown
        colors: root.colors
        busy: face.sealBusy
        label: face.revealLabel
        opacity: face.sealOpacity
        transform: Translate { y: face.sealOffset }
        onReveal: face.reveal()
    }

    Item {
        width: root.width
        height: revealed.height + 40
        visible: face.faceShown

        Column {
            id: revealed
            objectName: "fortune-revealed"
            x: 20
            y: 20
            width: root.innerWidth
            spacing: 16
            opacity: face.faceOpacity
            transform: Translate { y: face.faceOffset }
            // Qt 6.4 has no announcement: assistive tools read the face's name and description, which
            // follow what it shows.
            Accessible.role: Accessible.Grouping
            Accessible.name: face.accessibleName
            Accessible.description: face.accessibleDescription

            Item {
                id: gradeSection

                readonly property bool inRow: FortuneKit.gradeInRow(root.innerWidth)

                objectName: "fortune-grade-section"
                width: root.innerWidth
                height: inRow ? Math.max(grade.height, luck.height) : grade.height + 10 + luck.height

                FortuneGrade {
                    id: grade
                    y: gradeSection.inRow ? (gradeSection.height - height) / 2 : 0
                    text: face.gradeName
                    colors: root.colors
                }
                FortuneLuck {
                    id: luck
                    // In a row the free space lies between grade and luck.
                    x: gradeSection.inRow ? gradeSection.width - width : 0
                    y: gradeSection.inRow ? (gradeSection.height - height) / 2 : grade.height + 10
                    luck: face.luck
                    colors: root.colors
                }
            }

            Text {
                objectName: "fortune-status"
                width: root.innerWidth
                text: face.status
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.colors.muted
                font.pixelSize: 13
                lineHeightMode: Text.FixedHeight
                lineHeight: 20
            }

            Rectangle {
                width: root.innerWidth
                height: 1
                color: root.colors.line
            }

            Item {
                id: advice

                readonly property bool inRow: FortuneKit.adviceInRow(root.innerWidth)
                readonly property real columnWidth: inRow ? (root.innerWidth - 16) / 2 : root.innerWidth

                objectName: "fortune-advice-section"
                width: root.innerWidth
                height: inRow ? Math.max(good.height, avoid.height) : good.height + 14 + avoid.height

                FortuneAdvice {
                    id: good
                    objectName: "fortune-good"
                    width: advice.columnWidth
                    good: true
                    items: face.goodItems
                    colors: root.colors
                }
                FortuneAdvice {
                    id: avoid
                    objectName: "fortune-avoid"
                    x: advice.inRow ? advice.columnWidth + 16 : 0
                    y: advice.inRow ? 0 : good.height + 14
                    width: advice.columnWidth
                    good: false
                    items: face.avoidItems
                    colors: root.colors
                }
            }

            Text {
                objectName: "fortune-life-line"
                width: root.innerWidth
                text: face.lifeLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.colors.muted
                font.pixelSize: 13
                lineHeightMode: Text.FixedHeight
                lineHeight: 21
            }

            Rectangle {
                width: root.innerWidth
                height: 1
                color: root.colors.line
            }

            Text {
                objectName: "fortune-no-track"
                width: root.innerWidth
                visible: !face.trackShown
                text: FortunePageTexts.noSongToOpen
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.colors.muted
                font.pixelSize: 12
                lineHeightMode: Text.FixedHeight
                lineHeight: 18
            }

            FortuneTrack {
                width: root.innerWidth
                visible: face.trackShown
                artwork: face.artworkSource
                title: face.trackTitle
                people: face.trackPeople
                beatmap: face.trackBeatmap
                hint: face.trackHint
                accessibleText: face.trackAccessibleText
                openable: face.openable
                settled: face.settled
                colors: root.colors
                keyArt: root.keyArt
                onOpen: face.openTrack()
            }

            Text {
                objectName: "fortune-disclaimer"
                width: root.innerWidth
                text: FortunePageTexts.disclaimer
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.colors.muted
                font.pixelSize: 10
                lineHeightMode: Text.FixedHeight
                lineHeight: 16
            }
        }
    }

    Item {
        width: root.width
        height: error.height + 24
        visible: face.errorText.length > 0

        Text {
            id: error
            objectName: "fortune-error"
            x: 20
            y: 12
            width: root.innerWidth
            text: face.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.Theme.palette.error
            font.pixelSize: 12
            lineHeightMode: Text.FixedHeight
            lineHeight: 18
        }
    }
}
