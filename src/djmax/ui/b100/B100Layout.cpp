/*
 * Works out every measure of the image once, in the constructor, from the two counts and the
 * style; nothing is recomputed if a field is changed later.
 */
#include "djmax/ui/b100/B100Layout.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include <algorithm>

namespace djmax::ui {

// Members are initialised in the order the struct declares them, so width and margin must stay
// ahead of contentRight, and headerHeight, rowPitch and halfHeaderHeight ahead of freshTop. With
// an empty BASIC half freshTop equals headerHeight and the NEW half moves up; 70 classic entries
// give 490 + 92 + 14 × 148 = 2654.
B100Layout::B100Layout(std::int32_t basic, std::int32_t fresh, bool isCompact)
    : basicCount(basic)
    , newCount(fresh)
    , compact(isCompact)
    , width(isCompact ? 1904 : 2044)
    , margin(isCompact ? 40.0F : 86.0F)
    , contentRight(static_cast<float>(width) - margin)
    , bandHeight(isCompact ? 282.0F : 320.0F)
    , statTop(isCompact ? 286.0F : 332.0F)
    , statHeight(isCompact ? 52.0F : 60.0F)
    , statWidth(isCompact ? 299.0F : 302.0F)
    , statPitch(isCompact ? 305.0F : 314.0F)
    , headerHeight(isCompact ? 400 : 490)
    , rowPitch(isCompact ? 140 : 148)
    , columnPitch(isCompact ? 366.0F : 378.0F)
    , cardHeight(isCompact ? 136 : 140)
    , cornerScale(isCompact ? 0.0F : 1.0F)
    , titleOffset(isCompact ? 60.0F : 98.0F)
    , footerHeight(isCompact ? 56.0F : 68.0F)
    , footerInset(isCompact ? 10.0F : 18.0F)
    , halfHeaderHeight(isCompact ? 64 : 92)
    , freshTop(headerHeight + (basic > 0 ? halfHeaderHeight + b100Rows(basic) * rowPitch : 0))
    , height(0.0)
{
    if (compact) {
        const std::int32_t rows = b100Rows(basic) + b100Rows(fresh);
        // The last row counts only its card, not the gap below. For 70 and 30 entries: 400 + 64 +
        // (20 × 140 + 136 - 140) + 13 + 56 = 3329.
        height = static_cast<double>(headerHeight) + (basic >= 1 && fresh >= 1 ? halfHeaderHeight : 0)
            + (rows > 0 ? static_cast<double>(rows) * rowPitch + cardHeight - rowPitch : 0.0) + 13.0
            + static_cast<double>(footerHeight);
    } else {
        const double poster = static_cast<double>(width) * 16.0 / 9.0;
        const double content
            = static_cast<double>(freshTop) + (fresh > 0 ? halfHeaderHeight + b100Rows(fresh) * rowPitch : 0) + 44.0;
        // A board of 100 gets the exact poster height, about 3633.8; a smaller one ends below its
        // rows. For 10 and 5 entries the content is 878 + 92 + 148 + 44 = 1162.
        height = basic + fresh == 100 ? poster : std::min(poster, content);
    }
}

bool B100Layout::operator==(const B100Layout& other) const
{
    return basicCount == other.basicCount && newCount == other.newCount && compact == other.compact;
}

std::int32_t B100Layout::hashCode() const
{
    return core::HashCode().add(basicCount).add(newCount).add(compact).value();
}

std::string B100Layout::toString() const
{
    return core::TextForm("B100Layout")
        .field("basicCount", basicCount)
        .field("newCount", newCount)
        .field("compact", compact)
        .str();
}

} // namespace djmax::ui
