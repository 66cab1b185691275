pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design

import Scorvane.Account.Site
// Qt 6.4's QtWebChannel types carry a wrong revision, which the web engine module imports.
import Scorvane.Web.Engine // qmllint disable import

// The community site's web view over the owner's off-the-record profile, which the process-wide
// session keeps for the next view of the same owner. Every navigation goes through the browser;
// scripts may not open windows. The web engine loads with this file.
Item {
    id: root

    required property CommunityBrowser browser
    required property CommunityBrowserSession session
    readonly property var view: holder.children.length > 0 ? holder.children[0] : null

    /// The back list as {url, offset}; the browser orders it by offset.
    function backList() {
        const list = []
        if (view === null)
            return list
        const items = view.history.backItems
        for (let i = 0; i < items.rowCount(); ++i) {
            const index = items.index(i, 0)
            // The history model's roles: the address, the title, the offset from the current page.
            list.push({ "url": items.data(index, Qt.UserRole), "offset": items.data(index, Qt.UserRole + 2) })
        }
        return list
    }

    function goTo(offset) {
        if (view !== null)
            view.goBackOrForward(offset)
    }

    PageGuard {
        id: guard
        policy: root.browser
    }

    // The sign-in callback is never served; refused here, it reaches the browser's rule.
    SchemeSink {
        id: sink
        scheme: "tarnwick-community"
    }

    Component {
        id: profileOf
        WebEngineProfile {
            offTheRecord: true
        }
    }

    Component {
        id: viewOf
        WebEngineView {
            anchors.fill: parent
            objectName: "community-view"
            settings.javascriptCanOpenWindows: false
            onUrlChanged: root.browser.currentUrl = url
            onNavigationRequested: request => {
                if (root.browser.navigate(request.url, request.isMainFrame,
                                          request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation))
                    request.accept()
                else
                    request.reject()
            }
            onCertificateError: error => guard.judgeCertificate(error)
            onNewWindowRequested: request => {}
            onLoadingChanged: info => {
                if (info.status === WebEngineView.LoadSucceededStatus)
                    root.browser.finished(info.url, root.backList())
                else if (info.status === WebEngineView.LoadFailedStatus)
                    // -3 is the engine's aborted load: stopped, or replaced by another.
                    root.browser.loadFailed(info.errorCode === -3)
            }
            onRenderProcessTerminated: (status, code) => root.browser.processTerminated()
        }
    }

    // The keys the site leaves alone come back to the view's parent: back keys go back from here.
    BackKeyRelay {
        id: holder
        anchors.fill: parent
    }

    Connections {
        target: root.browser
        function onLoadRequested(url) { if (root.view !== null) root.view.url = url }
        function onHtmlRequested(html, baseUrl) { if (root.view !== null) root.view.loadHtml(html, baseUrl) }
        function onReloadRequested() { if (root.view !== null) root.view.reload() }
        function onStopRequested() { if (root.view !== null) root.view.stop() }
        function onScriptRequested(script) { if (root.view !== null) root.view.runJavaScript(script) }
        function onBlankRequested() { if (root.view !== null) root.view.loadHtml("") }
    }

    Component.onCompleted: {
        const session = root.session
        if (session === null || root.browser === null)
            return
        if (session.profile === null)
            session.keepProfile(profileOf.createObject(null))
        sink.profile = session.profile
        viewOf.createObject(holder, { "profile": session.profile })
        root.browser.begin()
    }
}
