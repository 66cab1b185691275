import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A pack's price in the store's own look (fixed dark colours on every theme), with the discount and
// the struck-through original price when discounted and at most one line on where the price comes
// from. Without a price, one muted line. `tag` is the price-tag payload of the item builders.
Item {
    id: root

    property var tag: ({})
    readonly property bool priced: tag.priced === true

    implicitWidth: priced ? column.implicitWidth : placeholder.implicitWidth
    implicitHeight: priced ? column.implicitHeight : placeholder.implicitHeight

    Text {
        id: placeholder
        objectName: "price-placeholder"
        visible: !root.priced
        text: root.tag.placeholder || ""
        textFormat: Text.PlainText
        color: root.Theme.palette.muted
        font.pixelSize: TypeScale.label
    }

    ColumnLayout {
        id: column
        visible: root.priced
        anchors.right: parent.right
        spacing: 3

        Rectangle {
            Layout.alignment: Qt.AlignRight
            implicitWidth: box.implicitWidth
            implicitHeight: box.implicitHeight
            color: "#17212B"
            Accessible.role: Accessible.StaticText
            Accessible.name: root.tag.description || ""

            RowLayout {
                id: box
                spacing: 0

                Rectangle {
                    visible: (root.tag.discount || "").length > 0
                    Layout.fillHeight: true
                    implicitWidth: discountText.implicitWidth + 14
                    color: "#4C6B22"

                    Text {
                        id: discountText
                        objectName: "price-discount"
                        anchors.centerIn: parent
                        text: root.tag.discount || ""
                        textFormat: Text.PlainText
                        color: "#BEEE11"
                        font.pixelSize: 18
                        font.bold: true
                    }
                }

                ColumnLayout {
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    Layout.topMargin: 5
                    Layout.bottomMargin: 5
                    spacing: 0

                    Text {
                        objectName: "price-original"
                        visible: (root.tag.discount || "").length > 0
                        Layout.alignment: Qt.AlignRight
                        text: root.tag.original || ""
                        textFormat: Text.PlainText
                        color: "#87949D"
                        font.pixelSize: 11
                        font.strikeout: true
                        lineHeight: 13
                        lineHeightMode: Text.FixedHeight
                    }

                    Text {
                        objectName: "price-final"
                        Layout.alignment: Qt.AlignRight
                        text: root.tag.price || ""
                        textFormat: Text.PlainText
                        color: "#F4F6F8"
                        font.pixelSize: 14
                        font.bold: true
                        lineHeight: 17
                        lineHeightMode: Text.FixedHeight
                    }
                }
            }
        }

        Text {
            objectName: "price-source"
            visible: text.length > 0
            Layout.alignment: Qt.AlignRight
            text: root.tag.source || ""
            textFormat: Text.PlainText
            color: root.Theme.palette.muted
            font.pixelSize: TypeScale.label
        }
    }
}
