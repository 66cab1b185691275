import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Account.Personal

// One help topic: the question and its answer; the sign-up topic also has the sign-up guide and
// what to do when the archive's client does not run. The room's header takes the topic's title.
ListView {
    id: root

    required property PersonalScreen screen
    required property RoomView view
    /// The title the room's header shows for this page.
    readonly property string headerTitle: screen.helpTitle

    objectName: "help-detail-page"
    clip: true
    spacing: 12
    bottomMargin: PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    model: screen.helpDetailItems

    header: PageHeadingSlot {
        x: root.PageInsets.side
        width: root.width - 2 * x
        gap: root.spacing
    }

    delegate: Item {
        id: row

        required property string key
        required property string kind
        required property var payload

        x: root.PageInsets.side
        width: root.width - 2 * x
        height: content.item ? content.item.implicitHeight : 0

        Loader {
            id: content
            width: parent.width
            sourceComponent: row.kind === "answer" ? answer : row.kind === "signup-guide" ? guide : trouble
        }

        Component {
            id: answer
            Panel {
                objectName: "help-detail:" + row.payload.id

                Heading {
                    objectName: "help-question"
                    Layout.fillWidth: true
                    text: row.payload.question
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: row.payload.paragraphs

                    Text {
                        required property string modelData

                        objectName: "help-paragraph"
                        Layout.fillWidth: true
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: TypeScale.body
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 21
                        color: root.Theme.palette.text
                    }
                }
            }
        }

        Component {
            id: guide
            VArchiveSignupGuide {
                objectName: "help-signup-guide"
                screen: root.screen
                title: PersonalTexts.signupStepsHeading
                showWindowsNote: false
            }
        }

        Component {
            id: trouble
            Panel {
                objectName: "help-signup-trouble"

                Heading {
                    text: PersonalTexts.troubles
                }
                Repeater {
                    model: row.payload

                    ColumnLayout {
                        id: pair

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: 3

                        Text {
                            Layout.fillWidth: true
                            text: pair.modelData.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: TypeScale.body
                            font.weight: Font.Medium
                            color: root.Theme.palette.text
                        }
                        Note {
                            text: pair.modelData.explanation
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Design.withAlpha(root.Theme.palette.line, 0.6)
                }
                Item {
                    objectName: "help-client-guide"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(48, manualRow.implicitHeight + 8)
                    Accessible.role: Accessible.Button
                    Accessible.name: PersonalTexts.clientManual
                    Accessible.onPressAction: root.screen.links.open(root.screen.manualUrl)

                    RowLayout {
                        id: manualRow
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            Text {
                                Layout.fillWidth: true
                                text: PersonalTexts.clientManual
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: TypeScale.body
                                font.weight: Font.Medium
                                color: root.Theme.palette.ink
                            }
                            Note {
                                objectName: "help-client-guide-address"
                                text: PersonalTexts.manualAddress(root.screen.manualCaption)
                            }
                        }
                        SvgIcon {
                            width: 18
                            height: 18
                            name: "filled/open_in_new"
                            color: root.Theme.palette.ink
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.screen.links.open(root.screen.manualUrl)
                    }
                }
            }
        }
    }

    PageBackToTop {
        list: root
    }
}
