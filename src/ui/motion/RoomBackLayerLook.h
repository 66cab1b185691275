#pragma once

namespace motion {

/// How one page of a room is drawn during a back gesture: the page being left becomes a shrinking,
/// rounded card that follows the finger; every other page (the one revealed) sits to the left under
/// a scrim; when the back is performed the card slides away and fades while the revealed page
/// settles. Lengths in dp, which are the scene's units.
struct RoomBackLayerLook {
    /// What the look is worked out from.
    struct Input {
        bool active = false;
        /// This page's key is the motion's owner.
        bool leaving = false;
        bool reduced = false;
        /// The fraction the gesture seeks the transition to.
        double progress = 0;
        double commitProgress = 0;
        double verticalDrag = 0;
        int edge = 0;
        double width = 0;
        double height = 0;
        bool dark = true;
    };

    /// The revealed page fills its area with the background before its content.
    bool fillBackground = false;
    /// Black over the revealed page.
    double scrimOpacity = 0;
    /// False: the page is drawn as without the layer.
    bool transformed = false;
    double scale = 1;
    double translateX = 0;
    double translateY = 0;
    double opacity = 1;
    double cornerRadius = 0;

    [[nodiscard]] static RoomBackLayerLook of(const Input& input);
};

} // namespace motion
