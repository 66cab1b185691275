import QtQuick
import Scorvane.Design

// The author's avatar in a 36 dp circle: the store's image when it has one, a person icon
// otherwise. Showing it opens the store's page, which loads the cached image and runs the daily
// check.
Item {
    id: root

    required property avatarStore store

    objectName: "author-avatar"
    implicitWidth: 36
    implicitHeight: 36

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Design.withAlpha(root.Theme.palette.text, 0.08)
    }

    AvatarImage {
        id: image
        objectName: "author-avatar-image"
        anchors.fill: parent
        store: root.store
        visible: loaded
        Accessible.role: Accessible.Graphic
        Accessible.name: DesignTexts.authorAvatar
    }

    SvgIcon {
        objectName: "author-avatar-placeholder"
        anchors.centerIn: parent
        width: 24
        height: 24
        visible: !image.loaded
        name: "filled/person"
        color: Design.withAlpha(root.Theme.palette.text, 0.45)
        Accessible.role: Accessible.Graphic
        Accessible.name: DesignTexts.authorAvatarPlaceholder
    }
}
