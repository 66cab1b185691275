import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account

// The full-window loading placeholder of the account area, with its label.
Item {
    id: loading
    objectName: "account-loading"

    property string label: "正在加载"

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Spinner {
            Layout.alignment: Qt.AlignHCenter
        }

        Note {
            objectName: "account-loading-label"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            text: loading.label
        }
    }
}
