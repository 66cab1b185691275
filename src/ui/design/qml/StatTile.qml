import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A statistic: a caption, a bold value that shrinks from 20 sp toward 12 sp until it fits
// (and only then is cut with an ellipsis), and an optional detail, on a faint accent wash.
Item {
    id: root

    property string label
    property string value
    // A text, or null for no detail line.
    property var detail: null
    // The value's colour; undefined draws it in the text colour.
    property var color: undefined

    implicitWidth: column.implicitWidth + 24
    implicitHeight: column.implicitHeight + 20
    Accessible.role: Accessible.StaticText
    Accessible.name: detailText.visible ? label + " " + value + " " + detail : label + " " + value

    Rectangle {
        anchors.fill: parent
        radius: Corner.tile
        color: Design.withAlpha(Theme.palette.accent, Theme.palette.dark ? 0.08 : 0.12)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 2

        Text {
            objectName: "statLabel"
            Layout.fillWidth: true
            text: root.label
            textFormat: Text.PlainText
            color: Theme.palette.muted
            font.pixelSize: TypeScale.caption
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Text {
            id: valueText
            objectName: "statValue"
            Layout.fillWidth: true
            text: root.value
            textFormat: Text.PlainText
            color: root.color !== undefined ? root.color : Theme.palette.text
            font.weight: Font.Bold
            font.pixelSize: fit.fontSize
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: fit.ellipsis ? Text.ElideRight : Text.ElideNone
            clip: !fit.ellipsis

            StatValueFit {
                id: fit
                text: root.value
                family: valueText.font.family
                availableWidth: valueText.width
            }
        }

        Text {
            id: detailText
            objectName: "statDetail"
            Layout.fillWidth: true
            visible: root.detail !== null && root.detail !== undefined
            text: visible ? root.detail : ""
            textFormat: Text.PlainText
            color: Theme.palette.muted
            font.pixelSize: TypeScale.label
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
