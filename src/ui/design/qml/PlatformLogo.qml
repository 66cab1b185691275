import QtQuick

// A video platform's logo in its row of buttons: the second logo is drawn larger.
Image {
    property int index: 0

    width: index === 1 ? 30 : 28
    height: index === 1 ? 28 : 21
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}
