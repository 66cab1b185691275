import QtQuick
import Scorvane.Room
import Scorvane.Account.Personal

// The About page of a room's screen whose object is the page's controller, made over the
// room's own sources.
AboutBody {
    required property AboutController screen
    required property RoomView view

    controller: screen
}
