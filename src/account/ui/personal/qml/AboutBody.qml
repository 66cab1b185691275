import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Account
import Scorvane.Account.Personal

// The About page's list: the header card, the service-notice entry, the update panel,
// the feedback and download links, the legal notices and the credits, 12 dp apart.
ListView {
    id: root

    required property AboutController controller

    objectName: "about-page"
    clip: true
    spacing: 12
    bottomMargin: PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 4000
    model: root.controller.items

    header: PageHeadingSlot {
        x: root.PageInsets.side
        width: root.width - 2 * x
        gap: root.spacing
    }

    delegate: Item {
        id: section

        required property string key
        required property string kind
        required property var payload

        objectName: key
        x: root.PageInsets.side
        width: root.width - 2 * x
        height: content.item ? content.item.implicitHeight : 0

        Loader {
            id: content
            width: parent.width
            sourceComponent: section.kind === "header" ? headerCard
                : section.kind === "notices" ? notices
                : section.kind === "update" ? update
                : section.kind === "legal" ? legal
                : section.kind === "failure" ? failure : links
        }

        Component {
            id: headerCard
            AboutHeader {
                header: section.payload
                controller: root.controller
            }
        }
        Component {
            id: notices
            ServiceNoticeEntry {}
        }
        Component {
            id: update
            UpdatePanel {
                controller: root.controller.updatePanel
            }
        }
        Component {
            id: legal
            AboutLegalNotices {
                controller: root.controller.legal
            }
        }
        Component {
            id: failure
            StatusPanel {
                objectName: "about-sources-failure"
                text: String(section.payload)
                action: Component {
                    PushButton {
                        objectName: "about-sources-retry"
                        text: PersonalTexts.retry
                        enabled: !(root.controller.work?.busy ?? false)
                        onClicked: root.controller.retry()
                    }
                }
            }
        }
        Component {
            id: links
            AboutLinksPanel {
                panel: section.payload
                links: root.controller.links
            }
        }
    }

    PageBackToTop {
        list: root
    }
}
