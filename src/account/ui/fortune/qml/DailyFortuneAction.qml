import QtQuick
import QtQuick.Templates as T
import Scorvane.Design
import Scorvane.Account.Fortune

// The way into the day's fortune from a room's page header: an icon button with the tooltip
// of the fortune's title, enabled while the entry is active, and the dialog with the card. Nothing is drawn
// where no fortune host is provided (DailyFortune.host).
Item {
    id: root

    /// "djmax" or "osu".
    property string game
    /// The room's own condition for offering the entry.
    property bool available: true
    /// The room may take back gestures now.
    property bool backAllowed: true
    /// The room's songs and how it opens them.
    property FortuneLink link: null
    /// The osu! ruleset whose wording the card uses.
    property string ruleset: "osu"
    /// The game's key art, drawn in the song tile's box beneath the artwork.
    property Component keyArt: null
    readonly property FortuneActionController controller: entry
    readonly property FortuneDialog dialog: fortuneDialog

    objectName: "fortune-action"
    visible: entry.shown
    implicitWidth: visible ? button.implicitWidth : 0
    implicitHeight: visible ? button.implicitHeight : 0

    FortuneActionController {
        id: entry
        host: root.DailyFortune.host
        game: root.game
        available: root.available
        backAllowed: root.backAllowed
        link: root.link
        // Exposed and not minimised; never tied to the keyboard focus.
        resumed: AppLifecycle.shown && root.Window.window !== null && root.Window.visibility !== Window.Minimized
            && root.Window.visibility !== Window.Hidden
    }

    IconButton {
        id: button
        objectName: "fortune-button"
        anchors.centerIn: parent
        implicitWidth: 48
        implicitHeight: 48
        enabled: entry.active
        // A disabled entry looks like an enabled one; it only stops reacting.
        opacity: 1
        Accessible.name: FortunePageTexts.title
        onClicked: entry.openDialog()

        FortuneMark {
            anchors.centerIn: parent
            width: 24
            height: 24
            color: root.Theme.palette.ink
        }

        T.ToolTip {
            id: tip
            parent: button
            visible: button.hovered
            delay: 500
            text: FortunePageTexts.title
            x: (parent.width - width) / 2
            y: parent.height + 4
            padding: 8
            topPadding: 4
            bottomPadding: 4
            contentItem: Text {
                text: tip.text
                textFormat: Text.PlainText
                color: root.Theme.palette.bg
                font.pixelSize: 12
            }
            background: Rectangle {
                radius: 4
                color: root.Theme.palette.text
            }
        }
    }

    FortuneDialog {
        id: fortuneDialog
        controller: entry
        game: root.game
        ruleset: root.ruleset
        link: root.link
        keyArt: root.keyArt
    }
}
