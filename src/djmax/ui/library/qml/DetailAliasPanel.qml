import QtQuick
import Scorvane.Design

// The account host's alias panel, made for this song; none where no account layer gives one.
Loader {
    id: root

    // {title, name}
    required property var payload

    sourceComponent: root.Theme.communityUi !== null ? root.Theme.communityUi.aliasPanel : null
    onLoaded: {
        item.songId = Qt.binding(() => root.payload.title)
        item.songName = Qt.binding(() => root.payload.name)
    }
}
