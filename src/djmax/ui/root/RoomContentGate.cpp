#include "djmax/ui/root/RoomContentGate.h"

namespace djmax::ui {

RoomContent roomContent(const RoomContentInputs& in)
{
    if (!in.gateEnabled) {
        return RoomContent::Room;
    }
    if (!in.initialized) {
        return RoomContent::Loading;
    }
    const bool firstRun = in.guideOnFirstRun && !in.onboardingComplete;
    if (in.guideAvailable && (firstRun || in.replayGuide)) {
        return RoomContent::Guide;
    }
    return RoomContent::Room;
}

} // namespace djmax::ui
