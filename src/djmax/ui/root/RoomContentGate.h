#pragma once

namespace djmax::ui {

/// What the DJMAX room shows in its place: a loading cover, the host's first-run guide, or the room.
enum class RoomContent { Loading, Guide, Room };

/// What decides the room's content.
struct RoomContentInputs {
    /// The host covers the room until the player's data is read, and may show its guide.
    bool gateEnabled = false;
    bool initialized = false;
    /// The host has a guide to show.
    bool guideAvailable = false;
    /// The host shows the guide until the player has finished it once.
    bool guideOnFirstRun = false;
    bool onboardingComplete = false;
    /// The player asked to see the guide again.
    bool replayGuide = false;
};

/// The content for `in`: the cover while the data is not read, then the guide on a first run or a
/// replay, else the room. Without a guide the room shows, so a replay never leaves it blank.
[[nodiscard]] RoomContent roomContent(const RoomContentInputs& in);

} // namespace djmax::ui
