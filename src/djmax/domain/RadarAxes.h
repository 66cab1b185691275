#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace djmax {

namespace radar_axes_detail {
inline constexpr std::array<std::string_view, 8> kFour { "연타", "폭타", "트릴", "드르륵", "동치", "따닥", "롱잡",
    "능지/사이드" };
inline constexpr std::array<std::string_view, 9> kFive { "연타", "폭타", "트릴", "드르륵", "동치", "따닥",
    "레이저 / 가변", "롱잡", "변속" };
inline constexpr std::array<std::string_view, 9> kSix { "연타", "폭타", "트릴", "드르륵", "계단", "동치", "따닥",
    "겹계/데님", "롱잡" };
inline constexpr std::array<std::string_view, 9> kEight { "연타", "키파트 지력", "트릴", "트리거 복합", "동치", "롱잡",
    "능지", "순간발광", "변속" };
} // namespace radar_axes_detail

/// The radar axes of each key mode, in drawing order. Axis names are data keys, compared exactly.
inline constexpr std::array<std::pair<std::int32_t, std::span<const std::string_view>>, 4> RADAR_AXES { {
    { 4, radar_axes_detail::kFour },
    { 5, radar_axes_detail::kFive },
    { 6, radar_axes_detail::kSix },
    { 8, radar_axes_detail::kEight },
} };

/// The axes of key mode `mode`; empty for a mode without a radar.
[[nodiscard]] constexpr std::span<const std::string_view> radarAxes(std::int32_t mode)
{
    for (const auto& [axisMode, axes] : RADAR_AXES) {
        if (axisMode == mode) {
            return axes;
        }
    }
    return {};
}

} // namespace djmax
