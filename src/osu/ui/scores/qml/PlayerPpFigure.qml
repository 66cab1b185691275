import QtQuick

// The player's PP figure as the overview shows it, in the colour the overview gives.
Text {
    objectName: "osu-player-pp"
    textFormat: Text.PlainText
    font.pixelSize: 34
    font.weight: Font.Black
    maximumLineCount: 1
}
