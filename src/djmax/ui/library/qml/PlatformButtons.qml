pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Scorvane.Design

// Two buttons that search the chart's play videos on YouTube and bilibili, in the browser.
RowLayout {
    id: root

    signal search(int platform)

    spacing: 12

    Repeater {
        model: [{ "name": "YouTube", "color": "#FF0033" }, { "name": "bilibili", "color": "#00A6D9" }]
        T.Button {
            id: button
            required property var modelData
            required property int index
            objectName: "video:" + modelData.name
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: 48
            padding: 8
            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding)
            onClicked: root.search(index)
            background: Rectangle {
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: button.modelData.color
            }
            contentItem: Text {
                text: button.modelData.name
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: button.modelData.color
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
