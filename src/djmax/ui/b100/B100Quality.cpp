/*
 * Maps each quality and style to a fixed list of output widths and each quality to its name. The
 * returned spans point into constant arrays, so they stay valid for the whole run.
 */
#include "djmax/ui/b100/B100Quality.h"

#include <array>

namespace djmax::ui {

namespace {

constexpr std::array<std::int32_t, 1> kStandard { 1440 };
// The compact widths keep the classic scale: 1440 × 1904 / 2044 is about 1341, and 1080 gives
// 1006.
constexpr std::array<std::int32_t, 1> kStandardCompact { 1341 };
constexpr std::array<std::int32_t, 1> kSmall { 1080 };
constexpr std::array<std::int32_t, 1> kSmallCompact { 1006 };
// Largest first, so a caller going through the list in order steps down in size.
constexpr std::array<std::int32_t, 3> kOriginal { 4088, 3066, 2044 };
constexpr std::array<std::int32_t, 3> kOriginalCompact { 3808, 2856, 1904 };

} // namespace

std::string_view b100QualityName(B100Quality quality)
{
    switch (quality) {
    case B100Quality::Standard:
        return "Standard";
    case B100Quality::Original:
        return "Original";
    case B100Quality::Small:
        return "Small";
    }
    // Reached only by a value outside the enumerators; b100Widths likewise treats such a value as
    // Standard.
    return "Standard";
}

std::span<const std::int32_t> b100Widths(B100Quality quality, bool compact)
{
    switch (quality) {
    case B100Quality::Original:
        return compact ? std::span<const std::int32_t>(kOriginalCompact) : std::span<const std::int32_t>(kOriginal);
    case B100Quality::Small:
        return compact ? std::span<const std::int32_t>(kSmallCompact) : std::span<const std::int32_t>(kSmall);
    case B100Quality::Standard:
        break;
    }
    return compact ? std::span<const std::int32_t>(kStandardCompact) : std::span<const std::int32_t>(kStandard);
}

} // namespace djmax::ui
