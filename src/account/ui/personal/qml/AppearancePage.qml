import QtQuick
import Scorvane.Room
import Scorvane.Account.Personal

// The appearance page of a room: the appearance settings under the page's header.
AppearanceBody {
    id: root

    required property RoomView view

    objectName: "appearance-page"
}
