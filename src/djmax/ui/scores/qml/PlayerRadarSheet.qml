import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// How the player radar is computed: each axis's figures, the method, and where the data comes from,
// in a bottom sheet that its owner opens and closes. The user's dismissal and its close button both ask
// the owner to close it.
Sheet {
    id: root

    required property var card

    signal dismiss()

    bottomPadding: 32
    spacing: 10
    onDismissed: root.dismiss()

    Heading {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: root.card.sheetHeading || ""
    }
    Note {
        objectName: "player-radar-sheet-counts"
        text: root.card.sheetCounts || ""
    }
    Repeater {
        model: root.card.axes || []
        ColumnLayout {
            required property var modelData
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "player-radar-sheet-axis"
                    Layout.fillWidth: true
                    text: modelData.label
                    textFormat: Text.PlainText
                    color: root.Theme.palette.dark ? modelData.dark : modelData.light
                    font.pixelSize: TypeScale.body
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.preferredWidth: 64
                    horizontalAlignment: Text.AlignRight
                    text: modelData.valueText
                    textFormat: Text.PlainText
                    color: root.Theme.palette.ink
                    font.pixelSize: TypeScale.body
                    font.weight: Font.DemiBold
                }
            }
            Note {
                text: modelData.raw
            }
        }
    }
    Note {
        text: "单张贡献 = 该谱面 DJ POWER × 特征值 ÷ 3（特征值 0–3，缺项按 0）。"
    }
    Note {
        text: "每项分别取 BASIC 前 70 + NEW 前 30 累加，同一首歌只取贡献最高的难度。"
    }
    Note {
        text: "理论值 = 曲库内所有有特征谱面都按理论最高 DJ POWER 计算，同样取 B70 + B30。"
    }
    Note {
        text: "显示数值 = 累加值 ÷ 理论值 × 150：网格外框是标准线 100.00，超过的部分会突出网格，理论值为 150.00。"
    }
    Note {
        objectName: "player-radar-sheet-source"
        text: root.card.sheetSource || ""
    }
    PushButton {
        objectName: "player-radar-sheet-close"
        text: "关闭说明"
        onClicked: root.dismiss()
    }
}
