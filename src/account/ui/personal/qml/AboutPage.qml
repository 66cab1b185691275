import QtQuick
import Scorvane.Room
import Scorvane.Account.Personal

// The About page of a room's personal pages, over the screen's About services.
AboutBody {
    id: root

    required property PersonalScreen screen
    required property RoomView view

    controller: AboutController {
        screen: root.screen
    }
}
