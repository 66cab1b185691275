import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Scorvane.Design
import Scorvane.Account.Fortune

// The sealed card: the emblem, two lines and the reveal button, disabled while `busy`.
ColumnLayout {
    id: root

    property fortunePalette colors
    property bool busy: false
    property string label: FortunePageTexts.reveal

    signal reveal()

    objectName: "fortune-seal"
    spacing: 16

    Item {
        Layout.preferredHeight: 28 - root.spacing
    }

    FortuneMark {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        color: root.colors.accent
        Accessible.ignored: true
    }

    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        horizontalAlignment: Text.AlignHCenter
        text: FortunePageTexts.sealHeading
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.colors.text
        font.pixelSize: 19
        font.weight: Font.DemiBold
        lineHeightMode: Text.FixedHeight
        lineHeight: 27
    }

    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        horizontalAlignment: Text.AlignHCenter
        text: FortunePageTexts.sealLine
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.colors.muted
        font.pixelSize: 13
        lineHeightMode: Text.FixedHeight
        lineHeight: 21
    }

    T.Button {
        id: button
        objectName: "fortune-reveal"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width - 48
        implicitWidth: Math.max(88, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: 24
        rightPadding: 24
        enabled: !root.busy
        focusPolicy: Qt.StrongFocus
        text: root.label
        Accessible.name: text
        onClicked: root.reveal()

        contentItem: Text {
            objectName: "fortune-reveal-label"
            text: button.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 14
            font.weight: Font.Medium
            // Disabled, the label and the container fade into the text colour, as filled buttons do.
            color: button.enabled ? root.colors.onAccent : Design.withAlpha(root.colors.text, 0.38)
        }

        background: Rectangle {
            implicitHeight: 48
            radius: height / 2
            color: button.enabled ? root.colors.accent : Design.withAlpha(root.colors.text, 0.12)
            border.width: button.visualFocus ? 2 : 0
            border.color: root.colors.text

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: root.colors.onAccent
                opacity: button.down ? 0.12 : button.hovered ? 0.08 : 0
            }
        }
    }

    Item {
        Layout.preferredHeight: 28 - root.spacing
    }
}
