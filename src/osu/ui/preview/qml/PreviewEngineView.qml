import QtQuick
// Qt 6.4's QtWebChannel types carry a wrong revision, which the engine's module imports.
import Scorvane.Osu.Preview.Engine // qmllint disable import

// The preview page's view, and the web engine under it: loaded by address from the preview page
// once a set is on the stage, never named in a file that loads before.
PreviewWebView {
    objectName: "preview-engine-view"
}
