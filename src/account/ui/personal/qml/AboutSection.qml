import QtQuick
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Account
import Scorvane.Account.Personal

// One section of the About page, drawn by its kind: the header card, the service-notice entry,
// the update panel, the legal notices, the sources' failure with its retry, or a panel of links.
Item {
    id: section

    required property AboutController controller
    required property string key
    required property string kind
    required property var payload

    objectName: key
    height: content.item ? (content.item as Item).implicitHeight : 0

    Loader {
        id: content
        width: parent.width
        sourceComponent: section.kind === "header" ? headerCard
            : section.kind === "notices" ? notices
            : section.kind === "update" ? update
            : section.kind === "legal" ? legal
            : section.kind === "failure" ? failure : links
    }

    // Not bound components: a Loader on Qt 6.4 cannot create one.
    // qmllint disable unqualified
    Component {
        id: headerCard
        AboutHeader {
            header: section.payload
            controller: section.controller
        }
    }
    Component {
        id: notices
        ServiceNoticeEntry {}
    }
    Component {
        id: update
        UpdatePanel {
            controller: section.controller.updatePanel
        }
    }
    Component {
        id: legal
        AboutLegalNotices {
            controller: section.controller.legal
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
                    enabled: !(section.controller.work?.busy ?? false)
                    onClicked: section.controller.retry()
                }
            }
        }
    }
    Component {
        id: links
        AboutLinksPanel {
            panel: section.payload
            links: section.controller.links
        }
    }
    // qmllint enable unqualified
}
