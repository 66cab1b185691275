import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Account.Personal

// The first-run guide in the room's place: its header and the step under it in one scrolling
// column held to a centred band of 600 dp on wide windows. Back goes a step back from the second
// step on; at the welcome it is the room's. Finishing hands the room back.
Rectangle {
    id: root

    required property PersonalScreen screen
    required property RoomView view
    property bool replay: false
    readonly property OnboardingController flow: onboarding

    objectName: "onboarding:" + onboarding.step
    color: Theme.palette.bg

    OnboardingController {
        id: onboarding
        screen: root.screen
        replay: root.replay
        onDone: root.view.finishGuide()
        onMoved: page.contentY = page.originY
    }

    BackHandler {
        enabled: onboarding.step > 0
        onBack: onboarding.back()
    }

    Flickable {
        id: page
        objectName: "onboarding-list"

        readonly property real side: onboarding.pagePadding(width)

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 8 + PageInsets.bottom + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: page.side
            y: 8
            width: page.width - 2 * page.side
            spacing: 16

            GuideHeader {
                Layout.fillWidth: true
                step: onboarding.step
                backEnabled: !(onboarding.work?.busy ?? false)
                chip: onboarding.stepChip
                description: onboarding.progressDescription
                onBack: onboarding.back()
            }

            GuideStepHost {
                Layout.fillWidth: true
                flow: onboarding
                screen: root.screen
            }
        }
    }
}
