pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Scorvane.Design
import Scorvane.Account.Fortune

// The dialog of the day's fortune, on screen while the entry's controller says so: a card at most
// 440 dp wide (18 dp off each side) and 0.86 of the window high, with the header (title, the
// day's "12.31", close), then the waiting area until the host has the day, else the card face,
// which scrolls when taller than the dialog. Esc, Alt+Left, the mouse's back button and a press
// outside close it; the keyboard focus goes back where it was once it has gone.
Item {
    id: root

    property FortuneActionController controller: null
    property string game
    property string ruleset: "osu"
    property FortuneLink link: null
    property Component keyArt: null
    readonly property fortunePalette colors: FortuneKit.colors(game, Theme.palette)
    readonly property bool opened: sheet.opened
    // The face on screen, for tests that read it.
    readonly property Item face: faces.count > 0 ? faces.itemAt(0) : null
    readonly property Item surface: card

    visible: false

    readonly property bool wanted: controller !== null && controller.dialogShown
    onWantedChanged: {
        if (wanted)
            sheet.open(popup.parent ? popup.parent.Window.activeFocusItem : null)
        else
            sheet.close()
    }

    SheetController {
        id: sheet
        onDismissed: root.controller.close()
        onPresentChanged: {
            if (present)
                popup.open()
            else
                popup.close()
        }
    }

    MotionValue {
        id: progress
        target: sheet.opened ? 1 : 0
        animation: sheet.opened ? Motion.tween(MotionTokens.enterMs, 0, Motion.Decelerate)
                                : Motion.tween(MotionTokens.exitMs, 0, Motion.Accelerate)
        reduced: root.Theme.reduced
        onValueChanged: sheet.progressed(value)
    }

    T.Popup {
        id: popup
        parent: T.Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.NoAutoClose
        background: null
        onClosed: sheet.hidden()

        // It has an id the sheet reads, so the content is made at once, not deferred.
        contentItem: FocusScope { // qmllint disable deferred-property-id
            id: area
            focus: true
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Escape || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
                    event.accepted = true
                    sheet.dismiss()
                }
            }

            Rectangle {
                anchors.fill: parent
                color: "black"
                opacity: 0.4 * progress.value

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.BackButton
                    onClicked: sheet.dismiss()
                }
            }

            Rectangle {
                id: card
                objectName: "fortune-dialog"
                width: Math.max(0, Math.min(area.width, 440) - 2 * 18)
                height: Math.min(layout.implicitHeight, area.height * 0.86)
                anchors.centerIn: parent
                radius: 24
                color: root.colors.base
                border.width: 1
                border.color: root.colors.line
                opacity: progress.value
                scale: 0.92 + 0.08 * progress.value

                // Changes of size while the card is up animate; it comes in at its size.
                Behavior on height {
                    enabled: sheet.opened && progress.value >= 1
                    NumberAnimation {
                        duration: root.Theme.reduced ? 0 : 240
                        easing.type: Easing.OutCubic
                    }
                }

                // Presses on the card stay on it; the mouse's back button still closes it.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.BackButton
                    onClicked: mouse => {
                        if (mouse.button === Qt.BackButton)
                            sheet.dismiss()
                    }
                }

                RoundedClip {
                    anchors.fill: parent
                    anchors.margins: 1
                    radius: 23

                    ColumnLayout {
                        id: layout
                        width: parent.width
                        height: card.height - 2
                        spacing: 0

                        RowLayout {
                            objectName: "fortune-dialog-header"
                            Layout.fillWidth: true
                            Layout.leftMargin: 20
                            Layout.rightMargin: 4
                            Layout.topMargin: 4
                            Layout.bottomMargin: 4
                            spacing: 0

                            Text {
                                Layout.fillWidth: true
                                text: FortunePageTexts.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: root.colors.text
                                font.pixelSize: 18
                                font.weight: Font.Bold
                            }
                            Text {
                                objectName: "fortune-dialog-date"
                                text: root.controller ? root.controller.headerDate : ""
                                textFormat: Text.PlainText
                                color: root.colors.muted
                                font.pixelSize: 12
                            }
                            IconButton {
                                objectName: "fortune-dialog-close"
                                implicitWidth: 48
                                implicitHeight: 48
                                iconName: "outlined/close"
                                iconColor: root.colors.text
                                Accessible.name: FortunePageTexts.close
                                onClicked: root.controller.close()
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: root.colors.line
                        }

                        ColumnLayout {
                            objectName: "fortune-waiting"
                            Layout.fillWidth: true
                            Layout.margins: 20
                            visible: root.controller !== null && !root.controller.cardShown
                            spacing: 12

                            Text {
                                objectName: "fortune-waiting-text"
                                Layout.fillWidth: true
                                text: root.controller ? root.controller.waitingText : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: root.colors.muted
                            }
                            T.Button {
                                id: retry
                                objectName: "fortune-retry"
                                visible: root.controller !== null && root.controller.retryShown
                                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                                implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
                                leftPadding: 12
                                rightPadding: 12
                                focusPolicy: Qt.StrongFocus
                                text: FortunePageTexts.retry
                                onClicked: root.controller.retry()

                                contentItem: Text {
                                    text: retry.text
                                    textFormat: Text.PlainText
                                    verticalAlignment: Text.AlignVCenter
                                    color: root.colors.accent
                                    font.pixelSize: TypeScale.body
                                    font.weight: Font.Medium
                                }
                                background: Rectangle {
                                    radius: height / 2
                                    color: root.colors.accent
                                    opacity: retry.down ? 0.14 : retry.hovered ? 0.08 : 0
                                    border.width: retry.visualFocus ? 2 : 0
                                    border.color: root.colors.accent
                                }
                            }
                        }

                        Flickable {
                            id: scroller
                            objectName: "fortune-card-scroll"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredHeight: column.implicitHeight
                            visible: root.controller !== null && root.controller.cardShown
                            clip: true
                            contentWidth: width
                            contentHeight: column.implicitHeight
                            boundsBehavior: Flickable.StopAtBounds
                            interactive: contentHeight > height

                            Column {
                                id: column
                                // The card's own width, known before the layout has placed the
                                // scroller: a face laid out at no width wraps every line.
                                width: card.width - 2

                                // One face per host, game and day: a new key starts it afresh. It
                                // is made on screen only (its layouts are not laid out while the
                                // dialog is hidden) and goes once the dialog has.
                                Repeater {
                                    id: faces
                                    model: popup.visible && root.controller && root.controller.cardShown
                                        ? [root.controller.cardKey] : []

                                    FortuneFace {
                                        width: column.width
                                        host: root.controller.host
                                        game: root.game
                                        ruleset: root.ruleset
                                        link: root.link
                                        keyArt: root.keyArt
                                        colors: root.colors
                                        onOpenSong: (song, date) => root.controller.chooseSong(song, date)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
