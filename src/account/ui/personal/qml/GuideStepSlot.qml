import QtQuick
import Scorvane.Design
import Scorvane.Account.Personal

// One of the two places the guide's steps take turns in: it holds a step while that step enters
// and shows, and while it leaves, with the motion the host hands over; once gone it lets the step
// go, and with it the step's inputs and its work.
Item {
    id: root

    required property OnboardingController flow
    required property PersonalScreen screen
    // The step held; -1 for none.
    property int step: -1
    readonly property Item content: loader.item as Item
    property bool current: false

    // Starts holding `next` and brings it in with `motion` (a contentTransform).
    function enter(next, motion) {
        step = next
        current = true
        z = motion.zIndex
        fade.snapTo(0)
        fade.animateTo(1, motion.enterFade)
        slide.snapTo(motion.enterSlideFrom)
        slide.animateTo(0, motion.enterSlide)
    }
    // Takes the step away with `motion`.
    function leave(motion) {
        current = false
        z = 0
        fade.animateTo(0, motion.exitFade)
        slide.animateTo(motion.exitSlideTo, motion.exitSlide)
    }

    width: parent ? parent.width : 0
    implicitHeight: loader.item ? (loader.item as Item).implicitHeight : 0
    opacity: fade.value
    visible: step >= 0 && (current || fade.value > 0)
    enabled: current
    transform: Translate { x: slide.value }

    MotionValue {
        id: fade
        onValueChanged: {
            if (!root.current && value <= 0)
                root.step = -1
        }
    }
    MotionValue {
        id: slide
    }

    Loader {
        id: loader
        width: parent.width
        active: root.step >= 0
        sourceComponent: root.step === 0 ? welcome : root.step === 1 ? connection : root.step === 2 ? appearance : finish
    }

    // The steps are not bound components: a Loader on Qt 6.4 cannot create one.
    // qmllint disable unqualified
    Component {
        id: welcome
        WelcomeStep {
            startEnabled: !(root.flow.work?.busy ?? false)
            onStart: root.flow.next()
        }
    }
    Component {
        id: connection
        OnboardingConnection {
            screen: root.screen
            onAdvance: root.flow.next()
        }
    }
    Component {
        id: appearance
        AppearanceStep {
            screen: root.screen
            nextEnabled: !(root.flow.work?.busy ?? false)
            onNext: root.flow.next()
        }
    }
    Component {
        id: finish
        FinishStep {
            identity: root.flow.identitySummary
            appearance: root.flow.appearanceSummary
            enterEnabled: !(root.flow.work?.busy ?? false)
            onEnter: root.flow.finish()
        }
    }
    // qmllint enable unqualified
}
