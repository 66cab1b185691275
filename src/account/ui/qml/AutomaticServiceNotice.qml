pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account

// The pending notice of one audience as a modal dialog over the window. "取消", "知道了", a tap
// outside and back all mark it read; it goes away when the read mark is stored.
Item {
    id: root

    // "all", "djmax" or "osu".
    property alias audience: popup.audience
    // The caller's hold, such as a sign-in screen on display.
    property alias allowed: popup.allowed

    anchors.fill: parent
    visible: popup.showing

    NoticePopupController {
        id: popup
    }

    BackHandler {
        enabled: popup.showing
        onBack: popup.acknowledge()
    }

    // Built only while a notice shows, so an idle window lays out none of its text. A repeater
    // of at most one dialog rather than a loader: Qt 6.4's loader cannot build a component bound
    // to this file.
    Repeater {
        model: popup.showing ? 1 : 0

        Item {
            width: root.width
            height: root.height

            Rectangle {
                objectName: "service-notice-scrim"
                anchors.fill: parent
                color: "#8C000000"

                MouseArea {
                    anchors.fill: parent
                    onClicked: popup.acknowledge()
                }
            }

            CardSurface {
                objectName: "service-notice-dialog"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                height: column.implicitHeight + 48

                // Taps inside the dialog stay there.
                MouseArea {
                    anchors.fill: parent
                }

                ColumnLayout {
                    id: column
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    Text {
                        objectName: "service-notice-title"
                        Layout.fillWidth: true
                        text: popup.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.Theme.palette.ink
                        font.pixelSize: TypeScale.heading
                        font.weight: Font.DemiBold
                    }

                    Flickable {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(content.implicitHeight, 420)
                        contentHeight: content.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds

                        ColumnLayout {
                            id: content
                            width: parent.width
                            spacing: 12

                            Note {
                                objectName: "service-notice-summary"
                                visible: popup.summary.length > 0
                                text: popup.summary
                            }

                            Text {
                                objectName: "service-notice-body"
                                Layout.fillWidth: true
                                text: popup.body
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: root.Theme.palette.text
                                font.pixelSize: TypeScale.body
                            }
                        }
                    }

                    RowLayout {
                        Layout.alignment: Qt.AlignRight
                        spacing: 8

                        ActionButton {
                            objectName: "service-notice-dismiss"
                            text: "取消"
                            onClicked: popup.acknowledge()
                        }

                        ActionButton {
                            objectName: "service-notice-confirm"
                            text: "知道了"
                            onClicked: popup.acknowledge()
                        }
                    }
                }
            }
        }
    }
}
