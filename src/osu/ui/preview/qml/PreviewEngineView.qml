import QtQuick
import Scorvane.Osu.Preview.Engine

// The preview page's view, and the web engine under it: loaded by address from the preview page
// once a set is on the stage, never named in a file that loads before.
PreviewWebView {
    objectName: "preview-engine-view"
}
