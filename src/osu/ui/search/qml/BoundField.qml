import QtQuick
import Scorvane.Design
import Scorvane.Osu.Search

// One bound of a range: a field of free text (its first 12 units kept) with a number-friendly
// keyboard and its label, which rises onto the outline once the field holds text or the focus.
// Nothing typed is refused here; the search examines it. Enter searches.
Item {
    id: root

    property var bound: ({})
    property SearchController screen
    readonly property string value: bound.text ?? ""

    implicitHeight: field.implicitHeight

    onValueChanged: if (field.text !== value) field.text = value
    Component.onCompleted: field.text = value

    InputField {
        id: field
        objectName: root.objectName + ":field"
        width: root.width
        label: root.bound.label ?? ""
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        Accessible.name: root.bound.label ?? ""
        onTextEdited: {
            const kept = root.screen.setBound(root.bound.field, text)
            if (kept !== text)
                text = kept
        }
        onAccepted: root.screen.submitFromFilters()
    }
}
