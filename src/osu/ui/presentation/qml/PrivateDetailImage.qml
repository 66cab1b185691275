pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Osu.Presentation

// A private-server score's artwork: the official large cover, then the plain one when that fails,
// each a fresh request through the app's image loader, cropped to fill the area over the line
// colour at 30 %. When every candidate has failed a retry button starts again from the first.
Rectangle {
    id: root

    property ArtworkService service
    property string address
    readonly property PrivateImageAttempts attempts: attempts

    color: Design.withAlpha(Theme.palette.line, 0.3)
    clip: true

    PrivateImageAttempts {
        id: attempts
        service: root.service
        address: root.address
    }

    // One image per attempt, so that a retry asks the loader again.
    Repeater {
        model: attempts.current !== "" ? [{ "url": attempts.current, "index": attempts.index, "retry": attempts.retry }] : []

        Image {
            required property var modelData
            objectName: "privateDetailPicture"
            anchors.fill: parent
            source: "image://jackets/" + encodeURIComponent(modelData.url)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: false
            visible: status === Image.Ready
            Accessible.role: Accessible.Graphic
            Accessible.name: OsuPresentationTexts.artworkDescription
            onStatusChanged: {
                if (status === Image.Ready)
                    attempts.succeeded(modelData.index, modelData.retry)
                else if (status === Image.Error)
                    attempts.errored(modelData.index, modelData.retry)
            }
        }
    }

    IconButton {
        objectName: "privateDetailRetry"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 40
        height: 40
        visible: attempts.retryShown
        iconName: "outlined/refresh"
        iconColor: Theme.palette.ink
        Accessible.name: OsuPresentationTexts.retryArtwork
        onClicked: attempts.retryAll()
    }
}
