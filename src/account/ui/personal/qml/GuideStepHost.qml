import QtQuick
import Scorvane.Design
import Scorvane.Account.Personal

// The guide's step, full width: a new step slides in from the side the guide moves to while the
// old one leaves the other way (at once under reduced motion), and the height follows the new
// step.
Item {
    id: root

    required property OnboardingController flow
    required property PersonalScreen screen
    readonly property GuideStepSlot current: first.current ? first : second

    objectName: "guide-step"
    implicitHeight: height
    height: size.value

    MotionValue {
        id: size
        target: root.current.implicitHeight
        animation: Motion.spring(1, 400)
        reduced: root.Theme.reduced || !root.sizeFollows
    }
    property bool sizeFollows: false

    GuideStepSlot {
        id: first
        flow: root.flow
        screen: root.screen
    }
    GuideStepSlot {
        id: second
        flow: root.flow
        screen: root.screen
    }

    // The first step shows as it is, without a motion.
    function show() {
        first.enter(root.flow.step, PageTransitions.guideStepMotion(true, true, 0, root.flow.step))
    }

    Component.onCompleted: {
        if (root.flow.started)
            show()
    }

    Connections {
        target: root.flow
        function onStepChanged() {
            if (first.step < 0 && second.step < 0) {
                root.show()
                return
            }
            if (root.current.step === root.flow.step)
                return
            const motion = PageTransitions.guideStepMotion(root.Theme.reduced, root.flow.forward,
                Math.floor(root.width), root.flow.step)
            root.sizeFollows = motion.sizeTransform
            const leaving = root.current
            const entering = leaving === first ? second : first
            leaving.leave(motion)
            entering.enter(root.flow.step, motion)
        }
    }
}
