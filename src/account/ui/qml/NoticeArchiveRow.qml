pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account

// One item of an archive page, drawn by its kind. Each kind is a repeater of at most one part, so
// only the part of the item's kind is built.
Column {
    id: row

    required property string kind
    required property var payload
    property NoticeArchiveController controller

    Repeater {
        model: row.kind === "header" ? 1 : 0

        RowLayout {
            width: row.width
            spacing: 8

            Item {
                objectName: "service-notice-back"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Accessible.role: Accessible.Button
                Accessible.name: AccountTexts.back

                SvgIcon {
                    anchors.centerIn: parent
                    name: "filled/arrow_back"
                    color: row.Theme.palette.ink
                    transform: Scale {
                        origin.x: 12
                        xScale: row.LayoutMirroring.enabled ? -1 : 1
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: row.controller.back()
                }
            }

            ColumnLayout {
                spacing: 2

                Note {
                    text: row.payload.brand
                }

                Text {
                    objectName: "service-notice-page-title"
                    text: row.payload.title
                    textFormat: Text.PlainText
                    color: row.Theme.palette.ink
                    font.pixelSize: 26
                    font.weight: Font.Bold
                }
            }
        }
    }

    Repeater {
        model: row.kind === "detail" ? 1 : 0

        Panel {
            objectName: "service-notice-detail"
            width: row.width

            Heading { text: row.payload.title; wrapMode: Text.Wrap; Layout.fillWidth: true }
            Note { text: row.payload.date }
            Note { visible: row.payload.summary.length > 0; text: row.payload.summary }
            Text {
                objectName: "service-notice-detail-body"
                Layout.fillWidth: true
                text: row.payload.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: row.Theme.palette.text
                font.pixelSize: TypeScale.body
            }
        }
    }

    Repeater {
        model: row.kind === "notice" ? 1 : 0

        Item {
            objectName: "service-notice-row"
            width: row.width
            implicitHeight: card.implicitHeight

            Panel {
                id: card
                width: parent.width

                Note { visible: row.payload.pinned; text: AccountTexts.pinned }
                Heading { text: row.payload.title; wrapMode: Text.Wrap; Layout.fillWidth: true }
                Note { visible: row.payload.summary.length > 0; text: row.payload.summary }
                Note { text: row.payload.date }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: row.controller.open(row.payload.id)
            }
        }
    }

    Repeater {
        model: row.kind === "empty" || row.kind === "error" ? 1 : 0

        Panel {
            width: row.width

            Note { objectName: "service-notice-" + row.kind; text: row.payload.text }
            ActionButton {
                objectName: "service-notice-retry"
                visible: row.kind === "error"
                text: AccountTexts.retry
                onClicked: row.controller.retry()
            }
        }
    }

    Repeater {
        model: row.kind === "loading" ? 1 : 0

        Item {
            width: row.width
            implicitHeight: indicator.implicitHeight + 40

            Spinner {
                id: indicator
                objectName: "service-notice-loading"
                anchors.centerIn: parent
            }
        }
    }

    Repeater {
        model: row.kind === "more" ? 1 : 0

        ActionButton {
            objectName: "service-notice-more"
            width: row.width
            outlined: true
            text: AccountTexts.loadMore
            onClicked: row.controller.loadMore()
        }
    }
}
