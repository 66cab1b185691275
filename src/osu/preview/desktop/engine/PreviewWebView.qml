import QtQuick
import QtWebEngine
import Scorvane.Web.Engine
import Scorvane.Osu.Preview.Engine

// The preview page's view: a web view on an off-the-record profile of its own (no cache, no
// cookie kept), served by its page's scheme handler, posting to "qzpreview" over the page's web
// channel, navigating only where the page's policy lets it, opening no window and keeping its
// console to itself. It loads once the handler is in, and lets the page go when the app's side
// releases it.
WebEngineView {
    id: view

    /// The app's side of this generation (DesktopPreviewPage).
    required property QtObject page

    objectName: "preview-web-view"
    backgroundColor: "#15131B"
    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.NoCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    }
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    settings.pluginsEnabled: false
    settings.pdfViewerEnabled: false
    settings.showScrollBars: false
    // The page hands its channel as a QObject: its side links no web engine type.
    webChannel: page !== null ? page.channel : null // qmllint disable type

    PageGuard {
        id: guard
        policy: view.page
    }

    PreviewPageServer {
        id: server
        source: view.page
        profile: view.profile
    }

    onNavigationRequested: request => guard.judge(request)
    onCertificateError: error => guard.judgeCertificate(error)
    onNewWindowRequested: request => {}
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {}
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadSucceededStatus && view.page !== null && !view.page.released)
            view.page.pageFinished()
    }
    onRenderProcessTerminated: (status, exitCode) => {
        if (view.page !== null)
            view.page.processEnded()
    }

    Connections {
        target: view.page
        function onEvaluateRequested(script) { view.runJavaScript(script) }
        function onUnloadRequested() {
            server.release()
            view.stop()
        }
    }

    Component.onCompleted: {
        const script = WebEngine.script()
        script.name = "qz-message-handlers"
        script.sourceCode = view.page.userScript
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = WebEngineScript.MainWorld
        script.runsOnSubFrames = false
        view.userScripts.insert(script)
        if (server.ready && !view.page.released)
            view.url = view.page.url
    }
}
