import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Share

// Pick a local picture as the card's background, remove it, and the last failure.
ColumnLayout {
    id: root

    required property CardBackground background

    Layout.fillWidth: true
    spacing: 4

    Row {
        spacing: 8

        CardButton {
            objectName: "backgroundPick"
            text: root.background.busy ? "正在导入背景…" : "选择本地背景"
            enabled: root.background.loaded && !root.background.busy
            onClicked: root.background.pick()
        }
        CardButton {
            objectName: "backgroundRemove"
            visible: root.background.fileName.length > 0
            variant: "text"
            text: "移除本地图"
            onClicked: root.background.restoreDefault()
        }
    }
    Note {
        visible: text.length > 0
        text: root.background.message
    }
}
