import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Account.Personal

// The About page's header card: the app's icon, name and version badge, the author line, the
// note that the desktop build has no in-app updates with the release history (only without an
// update panel), the disclaimer and, where the room has a guide, the way into it.
Panel {
    id: root

    // { title, version, author, updateNote, disclaimer, guide }
    required property var header
    required property AboutController controller

    objectName: "about-header"

    RowLayout {
        Layout.fillWidth: true
        spacing: 14

        RoundedClip {
            objectName: "about-icon"
            visible: String(PlatformUi.appIcon).length > 0
            implicitWidth: 56
            implicitHeight: 56
            radius: 14

            Image {
                anchors.fill: parent
                source: PlatformUi.appIcon
                sourceSize.width: 112
                sourceSize.height: 112
                fillMode: Image.PreserveAspectFit
                smooth: true
                Accessible.ignored: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Heading {
                text: root.header.title
            }

            Rectangle {
                objectName: "about-version"
                implicitWidth: version.implicitWidth + 16
                implicitHeight: version.implicitHeight + 4
                radius: Corner.pill
                color: Design.withAlpha(root.Theme.palette.accent, root.Theme.palette.dark ? 0.14 : 0.22)

                Text {
                    id: version
                    anchors.centerIn: parent
                    text: root.header.version
                    textFormat: Text.PlainText
                    color: root.Theme.palette.ink
                    font.pixelSize: TypeScale.caption
                    font.weight: Font.Medium
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Loader {
            active: root.controller.hasAuthorAvatar
            visible: active
            // Not a bound component: a Loader on Qt 6.4 cannot create one.
            // qmllint disable unqualified
            sourceComponent: AuthorAvatar {
                store: root.controller.authorAvatar
            }
            // qmllint enable unqualified
        }

        Note {
            objectName: "about-author"
            text: root.header.author
        }
    }

    Note {
        objectName: "about-update-note"
        visible: root.header.updateNote.length > 0
        text: root.header.updateNote
    }

    ReleaseHistoryButton {
        objectName: "about-release-history"
        visible: root.header.updateNote.length > 0
        links: root.controller.links
        feedbackLink: root.controller.feedbackLink
        currentVersion: root.controller.version
    }

    Note {
        text: root.header.disclaimer
    }

    Rectangle {
        visible: root.header.guide
        Layout.fillWidth: true
        implicitHeight: 1
        color: Design.withAlpha(root.Theme.palette.line, 0.6)
    }

    Item {
        objectName: "about-guide"
        visible: root.header.guide
        Layout.fillWidth: true
        implicitHeight: Math.max(48, guideRow.implicitHeight + 12)
        scale: press.scale
        Accessible.role: Accessible.Button
        Accessible.name: PersonalTexts.guide
        Accessible.onPressAction: root.controller.openGuide()

        PressFeedback {
            id: press
            pressed: guideArea.pressed
            reduced: root.Theme.reduced
        }

        Rectangle {
            anchors.fill: parent
            radius: Corner.tile
            color: Design.withAlpha(root.Theme.palette.ink, guideArea.pressed ? 0.12 : 0)
        }

        RowLayout {
            id: guideRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            Rectangle {
                implicitWidth: 28
                implicitHeight: 28
                radius: Corner.tile
                color: Design.withAlpha(root.Theme.palette.accent, root.Theme.palette.dark ? 0.14 : 0.22)

                SvgIcon {
                    anchors.centerIn: parent
                    width: 17
                    height: 17
                    name: "outlined/tips_and_updates"
                    color: root.Theme.palette.ink
                }
            }

            Text {
                Layout.fillWidth: true
                leftPadding: 12
                text: PersonalTexts.guide
                textFormat: Text.PlainText
                color: root.Theme.palette.text
                font.pixelSize: TypeScale.body
            }

            SvgIcon {
                name: "filled/chevron_right"
                color: root.Theme.palette.muted
            }
        }

        MouseArea {
            id: guideArea
            anchors.fill: parent
            onClicked: root.controller.openGuide()
        }
    }
}
