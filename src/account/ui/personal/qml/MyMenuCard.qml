pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Account.Personal

// A group of the personal tab's menu rows on one card; a row opens its route.
MenuCard {
    id: root

    // [{ route, title, icon }]
    required property var rows
    required property MyPageController controller

    Repeater {
        model: root.rows

        MenuRow {
            required property var modelData
            required property int index

            objectName: "menu:" + modelData.route
            first: index === 0
            title: modelData.title
            icon: modelData.icon
            onClicked: root.controller.open(modelData.route)
        }
    }
}
