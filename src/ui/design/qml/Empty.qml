import Scorvane.Design

// The panel of an empty list or page, its icon chosen from the words of its message.
StatusPanel {
    id: root

    icon: controller.icon

    EmptyController {
        id: controller
        text: root.text
    }
}
