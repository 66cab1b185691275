#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace motion {

/// One progress event of a back gesture.
struct RoomBackEvent {
    /// The gesture's progress, nominally 0 to 1.
    float progress = 0;
    /// The pointer's vertical position, in device-independent pixels.
    float y = 0;
    /// The side the swipe started from: 0 left, 1 right.
    int edge = 0;
    /// When the event was converted, from elapsedUiMillis().
    std::int64_t at = 0;

    friend bool operator==(const RoomBackEvent&, const RoomBackEvent&) = default;

    /// "RoomBackEvent(progress=0.5, y=120.0, edge=0, at=1000)".
    [[nodiscard]] std::string toString() const;
};

} // namespace motion

template <> struct std::hash<motion::RoomBackEvent> {
    [[nodiscard]] std::size_t operator()(const motion::RoomBackEvent& event) const noexcept;
};
