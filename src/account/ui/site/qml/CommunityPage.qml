import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Site

// The community room: a heading with back, refresh and close over the sign-in prompt, the notice
// of an account without the community, or the site in its web view with the sign-in progress and
// the error line. The web view's file brings the web engine with it, loaded only here.
Item {
    id: page

    property CommunityRoom room
    /// The page is the settled, interactive top layer of the rooms.
    property bool interactive: false
    readonly property CommunityBrowser browser: room !== null ? room.browser : null

    signal close()

    objectName: "community-page"

    function goBack() {
        const view = web.item
        // The view's own function: the loader types its item as a QObject, and naming the view's
        // type here would load the web engine with this page.
        const offset = page.browser !== null && view !== null ? page.browser.backOffset(view.backList()) : 0 // qmllint disable type
        if (offset !== 0)
            view.goTo(offset)
        else
            page.close()
    }

    Binding {
        target: page.room
        property: "pageActive"
        value: page.interactive
        when: page.room !== null
    }
    Component.onDestruction: if (page.room !== null) page.room.pageActive = false

    // Back inside the site while it has a page to go back to; else the rooms' host closes the page.
    BackHandler {
        enabled: page.interactive && page.room !== null && page.room.canGoBack
        onBack: page.goBack()
    }

    Rectangle {
        anchors.fill: parent
        color: page.Theme.palette.bg
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 48
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            spacing: 4

            IconButton {
                objectName: "community-back"
                iconName: "filled/arrow_back"
                iconColor: page.Theme.palette.ink
                Accessible.name: SiteTexts.back
                transform: Scale {
                    origin.x: 20
                    xScale: page.LayoutMirroring.enabled ? -1 : 1
                }
                onClicked: page.goBack()
            }
            Text {
                Layout.fillWidth: true
                text: SiteTexts.title
                textFormat: Text.PlainText
                color: page.Theme.palette.text
                font.pixelSize: TypeScale.title
                font.weight: Font.Medium
            }
            IconButton {
                objectName: "community-refresh"
                iconName: "filled/refresh"
                iconColor: page.Theme.palette.ink
                Accessible.name: SiteTexts.refresh
                onClicked: if (page.browser !== null) page.browser.refresh()
            }
            IconButton {
                objectName: "community-close"
                iconName: "filled/close"
                iconColor: page.Theme.palette.ink
                Accessible.name: SiteTexts.close
                onClicked: page.close()
            }
        }

        ColumnLayout {
            objectName: "community-sign-in"
            visible: page.room !== null && !page.room.signedIn
            Layout.fillWidth: true
            Layout.margins: 24
            spacing: 16
            Text {
                Layout.fillWidth: true
                text: SiteTexts.signInNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: page.Theme.palette.text
                font.pixelSize: TypeScale.body
            }
            PushButton {
                objectName: "community-sign-in-button"
                variant: "filled"
                text: SiteTexts.signIn
                onClicked: if (page.Theme.gameAccess !== null) page.Theme.gameAccess.login(page.room.game, "community")
            }
        }

        Text {
            objectName: "community-denied"
            visible: page.room !== null && page.room.signedIn && !page.room.allowed
            Layout.fillWidth: true
            Layout.margins: 24
            text: SiteTexts.closedNote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: page.Theme.palette.text
            font.pixelSize: TypeScale.body
        }

        ProgressLine {
            objectName: "community-progress"
            visible: page.browser !== null && page.browser.signingIn && page.browser.error === ""
            Layout.fillWidth: true
            indeterminate: true
        }

        ColumnLayout {
            objectName: "community-error"
            visible: page.browser !== null && page.browser.error !== ""
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8
            Text {
                objectName: "community-error-text"
                Layout.fillWidth: true
                text: page.browser !== null ? page.browser.error : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: page.Theme.palette.error
                font.pixelSize: TypeScale.body
            }
            PushButton {
                objectName: "community-retry"
                text: SiteTexts.reenter
                onClicked: if (page.browser !== null) page.browser.begin()
            }
        }

        // The web view, made for each browser; it goes before the browser and the profile.
        Loader {
            id: web
            objectName: "community-web"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.browser !== null
            onActiveChanged: {
                if (active)
                    setSource("CommunityWebView.qml", { browser: page.browser, session: page.room.session })
                else
                    source = ""
            }
            Component.onCompleted: if (active) setSource("CommunityWebView.qml", { browser: page.browser, session: page.room.session })
        }

        Item {
            visible: page.browser === null
            Layout.fillHeight: true
        }
    }
}
