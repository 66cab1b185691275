pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Djmax.Chrome

// The room's keys: Ctrl+1 … Ctrl+5 choose a tab by its place on the bar; F5 and Ctrl+R refresh
// the home page.
Item {
    id: root

    signal place(int place)
    signal refresh()

    Repeater {
        model: 5
        Item {
            // A Shortcut is no item: inside it `parent` is not this delegate, so it reads the
            // delegate by id.
            id: key
            required property int index
            Shortcut {
                sequence: "Ctrl+" + (key.index + 1)
                onActivated: root.place(key.index + 1)
            }
        }
    }
    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        onActivated: root.refresh()
    }
}
