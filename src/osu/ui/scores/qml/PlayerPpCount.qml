import QtQuick
import Scorvane.Design

// The player's PP figure counting up to `target` the first time its `key` is shown in this run.
PlayerPpFigure {
    property alias key: count.key
    property alias target: count.target
    property alias reduced: count.reduced

    text: count.text

    CountUp {
        id: count
        keys: "osu-pp"
        decimals: 2
    }
}
