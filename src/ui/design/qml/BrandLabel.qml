import QtQuick
import Scorvane.Design

// The product label of page headers: the app's icon and "Wick" where the platform has the icon,
// else the whole name; one element "tarn Wick" to assistive technology.
Row {
    id: root

    readonly property bool iconShown: String(PlatformUi.appIcon).length > 0

    objectName: "brandLabel"
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: DesignTexts.brandName

    Image {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.iconShown
        width: 16
        height: 16
        sourceSize.width: 32
        sourceSize.height: 32
        source: PlatformUi.appIcon
        fillMode: Image.PreserveAspectFit
        smooth: true
        Accessible.ignored: true
    }

    Note {
        objectName: "brandName"
        anchors.verticalCenter: parent.verticalCenter
        text: root.iconShown ? DesignTexts.brandShortName : DesignTexts.brandName
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
}
