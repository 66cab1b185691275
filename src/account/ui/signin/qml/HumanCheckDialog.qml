import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn
// Qt 6.4's QtWebChannel types carry a wrong revision, which the web engine module imports.
import Scorvane.Web.Engine // qmllint disable import

// The security check: the account service's human-check page of one check in a private web view. The
// browser decides which navigations load and which messages are tokens; cancel or a tap outside
// abandons the check. Closing stops the page, cuts the bridge and blanks the view. The web engine
// loads with this file (Scorvane.Web.Engine), which the sign-in screen loads by address.
AccountDialog {
    id: root

    required property HumanBrowser browser

    signal dismiss()

    objectName: "human-check-dialog"
    shown: true
    title: SignInTexts.humanCheck
    confirmText: SignInTexts.cancel
    onConfirmed: root.dismiss()
    onDismissed: root.dismiss()
    onAboutToHide: {
        root.browser.close()
        view.stop()
        view.loadHtml("")
    }

    Text {
        Layout.fillWidth: true
        text: SignInTexts.humanCheckNote
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.Theme.palette.text
        font.pixelSize: TypeScale.body
    }

    PageGuard {
        id: guard
        policy: root.browser
    }

    WebEngineView {
        id: view
        objectName: "human-check-view"
        Layout.fillWidth: true
        Layout.preferredHeight: 260
        // Off the record: no cookie or site storage outlives the dialog.
        profile: WebEngineProfile {
            offTheRecord: true
        }
        // The browser hands its channel as a QObject: typed as the web channel, it would have the
        // linter read QtWebChannel's types, whose revision Qt 6.4 gets wrong, for every file here.
        webChannel: root.browser.channel // qmllint disable type
        onUrlChanged: root.browser.currentUrl = url
        onNavigationRequested: request => guard.judge(request)
        onCertificateError: error => guard.judgeCertificate(error)
        onNewWindowRequested: request => {}
        onLoadingChanged: info => {
            if (info.status === WebEngineView.LoadFailedStatus)
                root.browser.loadFailed(info.errorCode)
        }
        Component.onCompleted: {
            const script = WebEngine.script()
            script.name = "qzHuman"
            script.sourceCode = root.browser.userScript
            script.injectionPoint = WebEngineScript.DocumentCreation
            script.worldId = WebEngineScript.MainWorld
            script.runsOnSubFrames = false
            view.userScripts.insert(script)
            view.url = root.browser.url
        }
    }

    Text {
        objectName: "human-check-failed"
        visible: root.browser.failed
        Layout.fillWidth: true
        text: SignInTexts.humanCheckFailed
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.Theme.palette.error
        font.pixelSize: TypeScale.body
    }
}
