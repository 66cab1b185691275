pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The verdict at the hero's end: the engine's lines (sized by their length, shrunk to the width a
// narrow window leaves and only then cut, never wrapped) beside the level meter, over the caption.
ColumnLayout {
    id: block

    property var payload

    spacing: 6

    RowLayout {
        Layout.alignment: Qt.AlignRight
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        spacing: 10

        ColumnLayout {
            objectName: "osu-diff"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            Repeater {
                model: block.payload.lines

                Text {
                    required property var modelData

                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignRight
                    text: modelData.text
                    textFormat: Text.PlainText
                    color: block.Theme.palette.text
                    font.pixelSize: modelData.size
                    font.weight: Font.ExtraBold
                    // A value cut off says nothing: the line gives up size first.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: TypeScale.body
                    lineHeightMode: Text.FixedHeight
                    lineHeight: modelData.lineHeight
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        LevelDots {
            Layout.alignment: Qt.AlignVCenter
            dots: block.payload.dots
            description: block.payload.levelText
        }
    }

    Text {
        objectName: "osu-caption"
        visible: text.length > 0
        Layout.fillWidth: true
        text: block.payload.caption
        textFormat: Text.PlainText
        color: block.Theme.palette.muted
        font.pixelSize: TypeScale.label
        font.weight: Font.Medium
        font.letterSpacing: 0.4
        lineHeightMode: Text.FixedHeight
        lineHeight: 14
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
    }
}
